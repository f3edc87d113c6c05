#pragma once

#include <span>

#include "engine/render/ScenePass.h"

namespace topfloor {

class Camera;
class Light;

/// The sun's view of the shadow casters near a camera, kept as depth for the lit shaders to compare with.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Draws the casters that may throw a shadow into `camera`'s view, and tells `lighting` where to find them.
    void Render(const Light& sun, const Camera& camera, std::span<const DrawItem> items, int resolution,
                ScenePass& pass, Lighting& lighting, Graphics::Statistics& stats);

private:
    void Prepare(int resolution);

    unsigned texture = 0;
    unsigned framebuffer = 0;
    int size = 0;
};

} // namespace topfloor
