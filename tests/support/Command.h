#pragma once

#include <string>

namespace topfloor {

/// What a shell command printed on either stream, and how it ended.
struct CommandOutcome {
    /// Its exit code, or -1 when it did not exit by itself.
    int exitCode = -1;
    std::string output;
};

/// Runs `command` through the shell and waits for it, taking what it prints; append `2>&1` to take the errors too.
CommandOutcome RunCommand(const std::string& command);

} // namespace topfloor
