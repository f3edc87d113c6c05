#pragma once

#include <filesystem>

namespace topfloor {

/// Where the game's content lies, as the build placed it.
std::filesystem::path ContentDirectory();

/// Readies a new engine for the game: its classes and the order in which they wake, the SDK's initialisation, and a
/// request for the scene of build index 0. The caller installs the window and the sound first, if it wants them.
void StartGame();

} // namespace topfloor
