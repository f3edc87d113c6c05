#include "engine/render/ShadowMap.h"

#include <array>
#include <functional>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

/// How far the shadow's box reaches towards the sun beyond what the camera sees, for casters out of view.
constexpr float casterReach = 30;
/// In world units: keeps a lit surface from shadowing itself.
constexpr float depthBias = 0.04f;
/// The box moves in steps of this part of its width, and is made wider by one step, so that it stays put, and the
/// static shadows with it, while the camera follows the agent.
constexpr float stepsAcross = 8;
/// How many frames a caster that is not static must keep its shape and place before it counts as still. Joining or
/// leaving the still casters redraws them all, so this keeps what merely pauses in the moving ones.
constexpr int framesToKeepStill = 30;
/// How much narrower than the shadow's box the view may become before the box is made narrower to fit it.
constexpr float widthSlack = 0.05f;

/// How far off a face its shadow is looked up, in texels, where the sun glances across it: as far as the taps reach
/// round the point. The soft edge's four lie a texel and a half out and each blends the texels next to it; a hard
/// edge's one blends those round the point.
constexpr float softOffset = 2;
constexpr float hardOffset = 1;
/// How far beyond a caster's own texels its shadow may be read: as far off a face as it is looked up, and then as far
/// as the soft edge's taps reach, rounded up.
constexpr float texelsRead = softOffset + 3;

void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

} // namespace

ShadowMap::~ShadowMap() {
    Free(frame);
    Free(statics);
}

void ShadowMap::Free(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.texture) glDeleteTextures(1, &target.texture);
    target = {};
}

void ShadowMap::Make(Target& target) {
    if (!target.texture) glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Comparing in the sampler, with linear filtering, blends the four nearest texels' answers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!target.framebuffer) glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void ShadowMap::Prepare(int resolution) {
    if (size == resolution) return;
    size = resolution;
    Make(frame);
    Make(statics);
    cachedFingerprint = 0;
    stale = {Whole()};
}

ShadowMap::Texels ShadowMap::Whole() const {
    return {{0, 0}, {size, size}};
}

ShadowMap::Texels ShadowMap::Covered(const Mat4& viewProjection, const DrawItem& caster) const {
    Vec2 low(1), high(-1);
    const Bounds& box = caster.bounds;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                      corner & 4 ? box.max.z : box.min.z};
        // The projection is orthographic, so the corners need no division.
        const Vec2 onMap = Vec2(viewProjection * Vec4(at, 1));
        low = glm::min(low, onMap);
        high = glm::max(high, onMap);
    }
    if (low.x > high.x) return {};
    // Half a texel rounds out to the texels that the edges touch; one more is room for the rasteriser's rounding.
    const auto texel = [&](float clip, float round) {
        return std::clamp(static_cast<int>(std::floor((clip * 0.5f + 0.5f) * static_cast<float>(size) + round)), 0,
                          size);
    };
    return {{texel(low.x, -1), texel(low.y, -1)}, {texel(high.x, 2), texel(high.y, 2)}};
}

void ShadowMap::Merge(std::vector<Texels>& rectangles) {
    std::erase_if(rectangles, [](const Texels& rectangle) { return rectangle.Empty(); });
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rectangles.size(); ++i) {
            for (std::size_t j = i + 1; j < rectangles.size();) {
                if (!rectangles[i].Overlaps(rectangles[j])) {
                    ++j;
                    continue;
                }
                rectangles[i] = rectangles[i].Joined(rectangles[j]);
                rectangles[j] = rectangles.back();
                rectangles.pop_back();
                joined = true;
            }
        }
    }
}

namespace {

/// What tells a caster's shadow from another's: its shape, the mesh's version and where it stands.
std::size_t ShapeAndPlace(const DrawItem& item) {
    std::size_t seed = 1;
    Combine(seed, std::hash<const void*>()(item.mesh));
    Combine(seed, std::hash<std::uint64_t>()(item.mesh->Version()));
    Combine(seed, std::hash<int>()(item.submesh));
    Combine(seed, std::hash<const void*>()(item.material));
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) Combine(seed, std::hash<float>()(item.world[column][row]));
    }
    return seed;
}

/// Whether the box from `low` to `high`, moved along `along` by anything from `first` to `last`, may pass through the
/// volume within `planes`: it is out when all of it lies outside one plane.
bool SweepMayMeet(const ClipVolume& planes, Vec3 low, Vec3 high, Vec3 along, float first, float last) {
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        const Vec3 far{normal.x >= 0 ? high.x : low.x, normal.y >= 0 ? high.y : low.y, normal.z >= 0 ? high.z : low.z};
        const float toward = Dot(normal, along);
        if (Dot(normal, far) + plane.w + std::max(first * toward, last * toward) < 0) return false;
    }
    return true;
}

/// Whether a caster's shadow may fall on anything that the camera sees. A shadow that shows falls on a surface that
/// the camera draws, inside the box of one of `receivers`, at a point that the caster's box, grown by `margin` and
/// moved along the sun's light `along`, passes through. So for each receiver, the box round the stretch of that
/// sweep that meets it, cut to the receiver's box, holds every point of it that the caster can shadow; when none of
/// these meets the camera's view, or the stretch itself misses it (the sweep ends at the depth `farSide`), drawing the
/// caster changes no pixel that shows.
bool ShadowMayShow(const DrawItem& caster, Vec3 along, float farSide, std::span<const Bounds> receivers,
                   const ClipVolume& view, float margin) {
    if (caster.bounds.IsEmpty()) return false;
    const Vec3 low = caster.bounds.min - Vec3(margin), high = caster.bounds.max + Vec3(margin);
    // Nothing beyond the shadow box's far side is shadowed, and the depth along the light is the distance along it.
    const Vec3 nearest{along.x >= 0 ? low.x : high.x, along.y >= 0 ? low.y : high.y, along.z >= 0 ? low.z : high.z};
    const float furthest = farSide - Dot(nearest, along);
    for (const Bounds& receiver : receivers) {
        // How far along the light the moved box overlaps the receiver's box, axis by axis.
        float first = 0, last = furthest;
        for (int axis = 0; axis < 3 && first <= last; ++axis) {
            const float step = along[axis];
            if (step == 0) {
                if (low[axis] > receiver.max[axis] || high[axis] < receiver.min[axis]) last = -1;
                continue;
            }
            const float a = (receiver.min[axis] - high[axis]) / step, b = (receiver.max[axis] - low[axis]) / step;
            first = std::max(first, std::min(a, b));
            last = std::min(last, std::max(a, b));
        }
        if (first > last) continue;
        Bounds met;
        for (int axis = 0; axis < 3; ++axis) {
            met.min[axis] =
                std::max(receiver.min[axis], std::min(low[axis] + first * along[axis], low[axis] + last * along[axis]));
            met.max[axis] = std::min(receiver.max[axis],
                                     std::max(high[axis] + first * along[axis], high[axis] + last * along[axis]));
        }
        if (InFrustum(view, met) && SweepMayMeet(view, low, high, along, first, last)) return true;
    }
    return false;
}

} // namespace

void ShadowMap::Sort(std::span<const DrawItem> items) {
    still.clear();
    moving.clear();
    keptNow.clear();
    for (const DrawItem& item : items) {
        if (!ScenePass::CastsShadow(item)) continue;
        if (item.isStatic) {
            still.push_back(&item);
            continue;
        }
        // A skinned caster may change its pose where it stands, and one drawn once is not known again.
        if (item.bones || !item.owner) {
            moving.push_back(&item);
            continue;
        }
        std::size_t key = std::hash<const void*>()(item.owner);
        Combine(key, std::hash<int>()(item.submesh));
        Combine(key, std::hash<const void*>()(item.material));
        Keeping now{.shape = ShapeAndPlace(item), .frames = 1};
        if (const auto before = kept.find(key); before != kept.end()) {
            const Keeping& was = before->second;
            const bool same = was.shape == now.shape;
            now.frames = same ? was.frames + 1 : 1;
            now.restless = was.restless || (!same && was.frames > framesToKeepStill);
        }
        keptNow[key] = now;
        (!now.restless && now.frames > framesToKeepStill ? still : moving).push_back(&item);
    }
    std::swap(kept, keptNow);
}

std::size_t ShadowMap::StillFingerprint() const {
    std::size_t seed = 1;
    for (const DrawItem* item : still) Combine(seed, ShapeAndPlace(*item));
    return seed;
}

void ShadowMap::Render(const Light& sun, const Camera& camera, std::span<const DrawItem> items, int resolution,
                       ScenePass& pass, Lighting& lighting, Graphics::Statistics& stats) {
    Prepare(resolution);
    const Quat rotation = sun.GetTransform().Rotation();
    const Mat4 toLight = glm::inverse(Compose({}, rotation, Vec3(1)));

    // The box, in the sun's space, round what the camera sees up to the shadow distance.
    const float reach = std::min(camera.FarClipPlane(), sun.ShadowDistance());
    Bounds seen;
    for (float depth : {camera.NearClipPlane(), reach}) {
        for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            seen.Encapsulate(Vec3(toLight * Vec4(camera.ViewportToWorldPoint({corner, depth}), 1)));
        }
    }
    // The view's width wanders in its last digits as the camera follows the agent; were the box to follow, the still
    // shadows would be drawn anew each frame. So the box keeps its width while the view fits in it and is not much
    // narrower.
    const float seenWidth = std::max(seen.Size().x, seen.Size().y);
    if (seenWidth > width || seenWidth < width * (1 - widthSlack)) width = seenWidth;
    const float step = std::max(width / stepsAcross, 0.01f);
    const float half = (width * 0.5f) + step;
    Bounds box;
    for (int axis = 0; axis < 2; ++axis) {
        const float centre = std::round(seen.Center()[axis] / step) * step;
        box.min[axis] = centre - half;
        box.max[axis] = centre + half;
    }
    box.min.z = std::floor((seen.min.z - casterReach) / step) * step;
    box.max.z = std::ceil(seen.max.z / step) * step + step;
    const Mat4 viewProjection =
        glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) * toLight;

    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    Sort(items);
    const std::size_t fingerprint = StillFingerprint();
    if (viewProjection != cachedViewProjection || fingerprint != cachedFingerprint) {
        glBindFramebuffer(GL_FRAMEBUFFER, statics.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        pass.DrawDepth(viewProjection, still, stats);
        cachedViewProjection = viewProjection;
        cachedFingerprint = fingerprint;
        ++staticRedraws;
        stats.staticShadowsRedrawn = true;
        stale = {Whole()};
    }
    // Of the moving casters, only those whose shadow may fall on what the camera draws inside the shadow's box are
    // drawn. One left out whose patch was drawn last frame still has that patch copied clean below, as `stale` keeps
    // it.
    const ClipVolume view = ClipPlanes(camera.ProjectionMatrix() * camera.ViewMatrix());
    const ClipVolume mapped = ClipPlanes(viewProjection);
    receivers.clear();
    for (const DrawItem& item : items) {
        if (camera.CullingMask().Includes(item.layer) && InFrustum(view, item.bounds) && InFrustum(mapped, item.bounds))
            receivers.push_back(item.bounds);
    }
    const Vec3 along = rotation * Vec3(0, 0, 1);
    const float texel = (box.max.x - box.min.x) / static_cast<float>(size);
    const float margin = texelsRead * texel;
    std::erase_if(moving, [&](const DrawItem* caster) {
        return !ShadowMayShow(*caster, along, box.max.z, receivers, view, margin);
    });
    unsigned texture = statics.texture;
    if (!moving.empty()) {
        // The frame's map is the still one with the moving casters on top. Only where they were last time and where
        // they are now can it differ from the still map, so only that much of it is copied afresh: a rectangle round
        // each, or round each cluster of them, as they may stand far apart.
        std::vector<Texels> now;
        now.reserve(moving.size());
        for (const DrawItem* caster : moving) now.push_back(Covered(viewProjection, *caster));
        Merge(now);
        std::vector<Texels> copied = now;
        copied.insert(copied.end(), stale.begin(), stale.end());
        Merge(copied);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, statics.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.framebuffer);
        for (const Texels& part : copied) {
            glBlitFramebuffer(part.min.x, part.min.y, part.max.x, part.max.y, part.min.x, part.min.y, part.max.x,
                              part.max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
        pass.DrawDepth(viewProjection, moving, stats);
        texture = frame.texture;
        stale = std::move(now);
    }

    lighting.shadows = true;
    lighting.softShadows = sun.Shadows() == LightShadows::Soft && QualitySettings::SoftShadows();
    lighting.shadowMatrix = viewProjection;
    lighting.shadowTexture = texture;
    // The bias is in the depth's 0..1 range, and the texel's size in the map's; the offset is in the world's.
    lighting.shadowParams = {Clamp01(sun.ShadowStrength()), 1.f / static_cast<float>(size),
                             depthBias / (box.max.z - box.min.z)};
    lighting.shadowOffset = (lighting.softShadows ? softOffset : hardOffset) * texel;
}

} // namespace topfloor
