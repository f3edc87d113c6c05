#pragma once

#include "engine/render/Texture.h"

namespace topfloor {

/// An off-screen picture that a camera draws into, and that materials can then show. Its GPU storage is made when it
/// is first drawn into.
class RenderTexture : public Texture {
public:
    /// `depthBits` of 0 gives no depth buffer; 16, 24 or 32 give one.
    explicit RenderTexture(glm::ivec2 size, int depthBits = 24);
    ~RenderTexture() override;

    /// Makes it the target of drawing. Needs the Window's context.
    void Bind();
    /// What it holds, as RGBA rows from the top down.
    std::vector<std::uint8_t> ReadPixels();
    /// Frees the GPU's storage; the next Bind makes it anew.
    void Release();

private:
    glm::ivec2 requested;
    int depthBits;
    unsigned framebuffer = 0;
    unsigned depthBuffer = 0;
    unsigned color = 0;
};

} // namespace topfloor
