/*
 * Keeps an off-screen colour texture and an optional depth buffer behind one framebuffer. The
 * constructor only notes the size, Bind creates the storage while `framebuffer` is 0, and Release
 * sets that back to 0 so that a later Bind builds it again. ReadPixels goes through Bind as well,
 * so it leaves this target bound.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace topfloor {

// A side of zero or less is raised to 1, so (0, 300) becomes (1, 300).
RenderTexture::RenderTexture(glm::ivec2 size, int depthBits)
    : requested(glm::max(size, glm::ivec2(1))), depthBits(depthBits) {
    AdoptHandle(0, requested);
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Bind() {
    if (!framebuffer) {
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, requested.x, requested.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        // Up to 16 bits gives a plain depth format, 17 to 24 one packed with a stencil, and more a
        // float depth without stencil. The packed format needs the combined attachment point.
        if (depthBits > 0) {
            const GLenum format = depthBits <= 16   ? GL_DEPTH_COMPONENT16
                                  : depthBits <= 24 ? GL_DEPTH24_STENCIL8
                                                    : GL_DEPTH_COMPONENT32F;
            glGenRenderbuffers(1, &depthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, requested.x, requested.y);
            const GLenum attachment = format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, depthBuffer);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the GL refused an off-screen target of that size");
        // The texture owns the colour storage from now on, and frees it with itself.
        AdoptHandle(color, requested);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() {
    Bind();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(requested.x) * requested.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, requested.x, requested.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const std::size_t row = static_cast<std::size_t>(requested.x) * 4;
    // GL's first row is the bottom one, so rows are swapped about the middle. With a height of 5,
    // rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < requested.y / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (requested.y - 1 - y) * row);
    }
    return pixels;
}

// The names are zeroed after deletion, so a second call does nothing.
void RenderTexture::Release() {
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    depthBuffer = framebuffer = 0;
    // Deleting the texture's name is the base's business; giving it none makes the base free the old one.
    if (color) AdoptHandle(0, requested);
    color = 0;
}

} // namespace topfloor
