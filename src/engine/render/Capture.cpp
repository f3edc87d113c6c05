/*
 * Saves pictures as PNG files: CaptureScreen chooses the pixels, and SavePng checks them, makes
 * them opaque and writes them.
 */
#include "engine/render/Capture.h"

#include <stdexcept>

#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

namespace topfloor {

void SavePng(const std::filesystem::path& file, glm::ivec2 size, const std::vector<std::uint8_t>& rgba) {
    // Four bytes a pixel with no padding between rows, so 540 by 960 takes 2,073,600 bytes.
    if (rgba.size() != static_cast<std::size_t>(size.x) * size.y * 4)
        throw std::invalid_argument("the pixels do not fill a picture of that size");
    // A picture is opaque: the alpha that drawing leaves behind means nothing to a viewer.
    std::vector<std::uint8_t> opaque = rgba;
    for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, opaque.data(), size.x * 4))
        throw std::runtime_error(fmt::format("could not write the picture {}", file.string()));
}

void CaptureScreen(const std::filesystem::path& file) {
    const std::vector<std::uint8_t>& kept = Use<Graphics>().LastPicture();
    // The size is the window's at this moment, and SavePng holds the chosen pixels to it.
    SavePng(file, Window::Size(), kept.empty() ? Use<Window>().ReadPixels() : kept);
}

} // namespace topfloor
