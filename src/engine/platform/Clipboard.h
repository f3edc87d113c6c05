#pragma once

#include <string>

#include "engine/core/Service.h"

namespace topfloor {

/// The system's clipboard, for handing tuning data to other tools. Without a window it is the program's own.
class Clipboard : public Service {
public:
    static std::string Text();
    /// Answers whether the system took the text; the program keeps it either way.
    static bool SetText(const std::string& text);

private:
    std::string kept;
};

} // namespace topfloor
