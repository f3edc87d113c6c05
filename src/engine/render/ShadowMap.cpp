#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

/// How far the shadow's box reaches towards the sun beyond what the camera sees, for casters out of view.
constexpr float casterReach = 30;
/// In world units: keeps a lit surface from shadowing itself.
constexpr float depthBias = 0.04f;

} // namespace

ShadowMap::~ShadowMap() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
}

void ShadowMap::Prepare(int resolution) {
    if (size == resolution) return;
    size = resolution;
    if (!texture) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Comparing in the sampler, with linear filtering, blends the four nearest texels' answers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void ShadowMap::Render(const Light& sun, const Camera& camera, std::span<const DrawItem> items, int resolution,
                       ScenePass& pass, Lighting& lighting, Graphics::Statistics& stats) {
    Prepare(resolution);
    const Quat rotation = sun.GetTransform().Rotation();
    const Mat4 toLight = glm::inverse(Compose({}, rotation, Vec3(1)));

    // The box, in the sun's space, round what the camera sees up to the shadow distance.
    const float reach = std::min(camera.FarClipPlane(), sun.ShadowDistance());
    Bounds box;
    for (float depth : {camera.NearClipPlane(), reach}) {
        for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            box.Encapsulate(Vec3(toLight * Vec4(camera.ViewportToWorldPoint({corner, depth}), 1)));
        }
    }
    box.min.z -= casterReach;

    // Whole texels, so that the shadow's edges hold still while the camera moves.
    const Vec2 texel = Vec2(box.max - box.min) / static_cast<float>(size);
    for (int axis = 0; axis < 2; ++axis) {
        box.min[axis] = std::floor(box.min[axis] / texel[axis]) * texel[axis];
        box.max[axis] = box.min[axis] + texel[axis] * static_cast<float>(size);
    }
    const Mat4 projection = glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z);
    const Mat4 viewProjection = projection * toLight;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    pass.DrawDepth(viewProjection, items, stats);

    lighting.shadows = true;
    lighting.shadowMatrix = viewProjection;
    lighting.shadowTexture = texture;
    // The bias is in the depth's 0..1 range, and the texel's size in the map's.
    lighting.shadowParams = {Clamp01(sun.ShadowStrength()), 1.f / static_cast<float>(size),
                             depthBias / (box.max.z - box.min.z)};
}

} // namespace topfloor
