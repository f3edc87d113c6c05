/*
 * Holds a picture as bytes or as a painter function until its GL name is asked for, then uploads
 * it. The constructors, SetPixels and Repaint touch no GL state: they record the new source, and
 * the setters mark the texture stale. Handle does the upload on its next call and then frees the
 * bytes. AdoptHandle goes round all this by taking a name whose storage already exists.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace topfloor {

Texture::Texture(glm::ivec2 size, std::vector<std::uint8_t> rgba, Sampling sampling)
    : size(size), pixels(std::move(rgba)), sampling(sampling) {}

Texture::Texture(glm::ivec2 size, std::function<std::vector<std::uint8_t>()> paint, Sampling sampling)
    : size(size), paint(std::move(paint)), sampling(sampling) {}

Texture::~Texture() {
    if (handle) glDeleteTextures(1, &handle);
}

void Texture::SetPixels(glm::ivec2 newSize, std::vector<std::uint8_t> rgba) {
    size = newSize;
    pixels = std::move(rgba);
    paint = nullptr;
    stale = true;
}

void Texture::Repaint(glm::ivec2 newSize, std::function<std::vector<std::uint8_t>()> newPaint) {
    size = newSize;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<std::uint8_t>().swap(pixels);
    paint = std::move(newPaint);
    stale = true;
}

unsigned Texture::Handle() const {
    if (!stale) return handle;
    // The painter runs once and is then dropped with whatever it captured. If it throws, the
    // texture stays stale and the next call tries again.
    if (pixels.empty() && paint) {
        pixels = paint();
        paint = nullptr;
    }
    // With nothing to upload the texture stays stale, and the caller gets the old name, or 0 if
    // there was none.
    if (pixels.empty()) return handle;
    stale = false;
    if (!handle) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The GL's first row is the bottom one, so texture coordinates count up from the bottom like the screen's. The
    // rows are turned over where they lie, since the GL keeps its own copy and ours goes once it is made.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    // With 5 rows this swaps 0 with 4 and 1 with 3; the middle row stays where it is.
    for (int y = 0; y < size.y / 2; ++y) {
        const auto top = pixels.begin() + static_cast<std::ptrdiff_t>(y * row);
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<std::uint8_t>().swap(pixels);

    const bool linear = sampling.filter == Filter::Linear;
    const GLint magnify = linear ? GL_LINEAR : GL_NEAREST;
    // Without mipmaps the minifying filter must not be a mipmap one, or the GL treats the texture
    // as incomplete.
    const GLint minify = sampling.mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
    const GLint wrap = sampling.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return handle;
}

void Texture::AdoptHandle(unsigned newHandle, glm::ivec2 newSize) {
    // Adopting the name it already has must not delete it.
    if (handle && handle != newHandle) glDeleteTextures(1, &handle);
    handle = newHandle;
    size = newSize;
    std::vector<std::uint8_t>().swap(pixels);
    paint = nullptr;
    stale = false;
}

} // namespace topfloor
