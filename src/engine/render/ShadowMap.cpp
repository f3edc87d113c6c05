#include "engine/render/ShadowMap.h"

#include <functional>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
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
}

std::size_t ShadowMap::StaticFingerprint(std::span<const DrawItem> items) {
    std::size_t seed = 1;
    for (const DrawItem& item : items) {
        if (!item.isStatic || !item.castShadows) continue;
        Combine(seed, std::hash<const void*>()(item.mesh));
        Combine(seed, std::hash<const void*>()(item.material));
        for (int axis = 0; axis < 3; ++axis) Combine(seed, std::hash<float>()(item.world[3][axis]));
    }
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
    const float width = std::max(seen.Size().x, seen.Size().y);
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
    const std::size_t fingerprint = StaticFingerprint(items);
    if (viewProjection != cachedViewProjection || fingerprint != cachedFingerprint) {
        glBindFramebuffer(GL_FRAMEBUFFER, statics.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        pass.DrawDepth(viewProjection, items, true, stats);
        cachedViewProjection = viewProjection;
        cachedFingerprint = fingerprint;
        ++staticRedraws;
        stats.staticShadowsRedrawn = true;
    }
    const bool moving =
        std::ranges::any_of(items, [](const DrawItem& item) { return item.castShadows && !item.isStatic; });
    unsigned texture = statics.texture;
    if (moving) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, statics.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.framebuffer);
        glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
        pass.DrawDepth(viewProjection, items, false, stats);
        texture = frame.texture;
    }

    lighting.shadows = true;
    lighting.softShadows = sun.Shadows() == LightShadows::Soft && QualitySettings::SoftShadows();
    lighting.shadowMatrix = viewProjection;
    lighting.shadowTexture = texture;
    // The bias is in the depth's 0..1 range, and the texel's size in the map's.
    lighting.shadowParams = {Clamp01(sun.ShadowStrength()), 1.f / static_cast<float>(size),
                             depthBias / (box.max.z - box.min.z)};
}

} // namespace topfloor
