#pragma once

#include <span>

#include "engine/render/ScenePass.h"

namespace topfloor {

class Camera;
class Light;

/// The sun's view of the shadow casters near a camera, kept as depth for the lit shaders to compare with.
///
/// Static casters are drawn into a map of their own only when the sun turns, the view moves on by a good step or
/// the static scene changes; each frame copies that map and adds what moves.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Draws the casters that may throw a shadow into `camera`'s view, and tells `lighting` where to find them.
    void Render(const Light& sun, const Camera& camera, std::span<const DrawItem> items, int resolution,
                ScenePass& pass, Lighting& lighting, Graphics::Statistics& stats);
    /// How many times the static casters have been drawn.
    int StaticRedraws() const { return staticRedraws; }

private:
    /// A depth texture and the framebuffer that draws into it.
    struct Target {
        unsigned texture = 0;
        unsigned framebuffer = 0;
    };

    void Prepare(int resolution);
    void Make(Target& target);
    void Free(Target& target);
    /// A number that changes when the static casters do.
    static std::size_t StaticFingerprint(std::span<const DrawItem> items);

    Target frame;
    Target statics;
    int size = 0;
    Mat4 cachedViewProjection{0};
    std::size_t cachedFingerprint = 0;
    int staticRedraws = 0;
};

} // namespace topfloor
