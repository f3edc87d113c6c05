/*
 * Runs a shell command through a pipe, gathers its output until the end and then closes the pipe
 * to learn how it ended.
 */
#include "support/Command.h"

#include <cstdio>
#include <stdexcept>

#include <sys/wait.h>

namespace topfloor {

CommandOutcome RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("could not start: " + command);
    CommandOutcome outcome;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only where WIFEXITED holds, so that is tested first.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

} // namespace topfloor
