#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/ScenePass.h"

namespace topfloor {

class Camera;
class Light;

/// The sun's view of the shadow casters near a camera, kept as depth for the lit shaders to compare with.
///
/// Still casters are drawn into a map of their own only when the sun turns, the view moves on by a good step or the
/// still scene changes; each frame copies that map and adds what moves. Static objects are still, and so is any other
/// unskinned caster that has not moved or changed its mesh for a while, such as a coin on the floor or a cabin that
/// has arrived, until it moves again. What moves on after it was still never counts as still again, so that whatever
/// stops and goes, such as a guard's gun, does not have the still shadows drawn anew each time.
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

    /// A rectangle of texels, from `min` up to but not including `max`.
    struct Texels {
        glm::ivec2 min{0};
        glm::ivec2 max{0};
        bool Empty() const { return max.x <= min.x || max.y <= min.y; }
        Texels Joined(const Texels& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
        bool Overlaps(const Texels& other) const {
            return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
        }
    };

    void Prepare(int resolution);
    Texels Whole() const;
    /// The texels that a caster's box covers on the map.
    Texels Covered(const Mat4& viewProjection, const DrawItem& caster) const;
    /// Joins the rectangles that overlap or touch, until none do.
    static void Merge(std::vector<Texels>& rectangles);
    void Make(Target& target);
    void Free(Target& target);
    /// Parts the casters into the still and the moving, and counts how long each has kept still.
    void Sort(std::span<const DrawItem> items);
    /// A number that changes when the still casters do.
    std::size_t StillFingerprint() const;

    Target frame;
    Target statics;
    int size = 0;
    Mat4 cachedViewProjection{0};
    /// The width of the box in the sun's space, across what the camera sees.
    float width = 0;
    std::size_t cachedFingerprint = 0;
    int staticRedraws = 0;
    /// Where the frame's map may differ from the still one: where the moving casters were drawn last.
    std::vector<Texels> stale;
    std::vector<const DrawItem*> still;
    std::vector<const DrawItem*> moving;
    /// The boxes of what the camera draws within the shadow's box.
    std::vector<Bounds> receivers;
    /// How an unskinned caster that is not static has been drawn lately.
    struct Keeping {
        /// Its shape and place.
        std::size_t shape = 0;
        /// For how many frames it has kept them.
        int frames = 0;
        /// Whether it has moved on after it was taken for still, after which it is never taken for still again.
        bool restless = false;
    };
    /// By the caster's owner and its part of what the owner draws.
    std::unordered_map<std::size_t, Keeping> kept;
    std::unordered_map<std::size_t, Keeping> keptNow;
};

} // namespace topfloor
