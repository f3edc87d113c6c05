#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Asset.h"

namespace topfloor {

/// A picture on the GPU. It holds its pixels until it is first drawn, so it can be made before there is a window, and
/// lets them go once they are on the GPU. A texture that is drawn into, such as a render target, has no pixels of its
/// own.
class Texture : public Asset {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    struct Sampling {
        Filter filter;
        Wrap wrap;
        bool mipmaps;
    };
    static constexpr Sampling smooth{Filter::Linear, Wrap::Clamp, false};

    Texture() = default;
    /// `rgba` holds the rows from the top down, four bytes a pixel, not premultiplied.
    Texture(glm::ivec2 size, std::vector<std::uint8_t> rgba, Sampling sampling = smooth);
    /// A picture whose pixels `paint` makes only when it is first drawn, in the layout above and `size` large: most
    /// pictures that a scene names are never drawn, and cost nothing this way.
    Texture(glm::ivec2 size, std::function<std::vector<std::uint8_t>()> paint, Sampling sampling = smooth);
    ~Texture() override;

    glm::ivec2 Size() const { return size; }
    /// The pixels not yet on the GPU; empty once it has them, and for a picture that is painted when first drawn.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// Replaces the picture; the GPU's copy follows when it is next drawn.
    void SetPixels(glm::ivec2 newSize, std::vector<std::uint8_t> rgba);
    /// Replaces the picture with one that `paint` makes when it is next drawn, and not before.
    void Repaint(glm::ivec2 newSize, std::function<std::vector<std::uint8_t>()> paint);

    /// The GL name, for the engine's drawing code. Uploads what changed. Needs the Window's context.
    unsigned Handle() const;

protected:
    /// For a texture whose storage the GL makes, such as a render target. It owns `handle` from now on.
    void AdoptHandle(unsigned handle, glm::ivec2 newSize);

private:
    glm::ivec2 size{0, 0};
    mutable std::vector<std::uint8_t> pixels;
    mutable std::function<std::vector<std::uint8_t>()> paint;
    Sampling sampling = smooth;
    mutable unsigned handle = 0;
    mutable bool stale = true;
};

} // namespace topfloor
