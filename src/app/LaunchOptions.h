#pragma once

#include <string>
#include <variant>

#include <glm/vec2.hpp>

#include "engine/core/Application.h"

namespace topfloor {

/// How the player asked the game to run.
struct LaunchOptions {
    LaunchSettings settings{};
    /// The window's size in pixels.
    glm::ivec2 size{540, 960};
};

/// What the command line asks for instead of a game: a text to print, and the code to exit with.
struct LaunchAnswer {
    std::string text;
    int exitCode = 0;
};

/// Reads the game's command line. `--help` and `--version` answer with their text; anything that cannot be understood
/// answers with one line that says why, and a non-zero exit code. The data directory is left empty when not given.
std::variant<LaunchOptions, LaunchAnswer> ParseLaunchOptions(int argc, const char* const* argv);

/// Reads "WxH", such as "540x960"; throws std::invalid_argument with a line for the player otherwise.
glm::ivec2 ParseSize(const std::string& text);

} // namespace topfloor
