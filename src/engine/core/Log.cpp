/*
 * Prints each message to the standard error stream, then hands it to the listeners; reported
 * exceptions take the same way.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace topfloor {
namespace {

std::string_view Prefix(Severity severity) {
    switch (severity) {
        case Severity::Warning: return "warning: ";
        case Severity::Error: return "error: ";
        default: return "";
    }
}

} // namespace

void Log::Write(Severity severity, std::string message, const Object* context) {
    if (context) message += fmt::format(" (in {})", context->Path());
    std::fputs(fmt::format("{}{}\n", Prefix(severity), message).c_str(), stderr);

    // What a listener logs is only printed, or the two would never end.
    static bool telling = false;
    if (telling) return;
    telling = true;
    // A std::exception from a listener is caught by its Callback and comes back through
    // ReportException while the flag is set, so it is printed but not told.
    EventEntry({severity, std::move(message)});
    telling = false;
}

void ReportException(const Object* source, const std::exception& exception) {
    Log::Write(Severity::Error, exception.what(), source);
}

} // namespace topfloor
