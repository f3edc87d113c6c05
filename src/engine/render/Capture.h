#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

namespace topfloor {

/// Writes RGBA rows, from the top down, as a PNG. Throws when the file cannot be written.
void SavePng(const std::filesystem::path& file, glm::ivec2 size, const std::vector<std::uint8_t>& rgba);
/// The screen as the last frame left it, when Graphics keeps pictures; else what the window holds now. Needs a Window.
void CaptureScreen(const std::filesystem::path& file);

} // namespace topfloor
