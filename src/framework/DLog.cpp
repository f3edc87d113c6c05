#include "framework/DLog.h"

namespace topfloor {

void DLog::WriteWatch(const std::string& text, std::string_view watchName, LogContext context) {
    // The blank between the two members is what the tools that read these lines expect.
    std::string line = text + "\nCPAPI:{\"cmd\":\"Watch\" \"name\":\"" + std::string(watchName) + "\"}";
    topfloor::Log::Write(Severity::Info, std::move(line), context.Get());
}

} // namespace topfloor
