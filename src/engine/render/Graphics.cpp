/*
 * Turns the registered renderers and the meshes queued by DrawMesh into one picture a frame. In
 * the Drawing phase Step runs DrawFrame, which gathers a single list of items, lets each camera
 * draw from it, then adds the debug lines and the overlay and presents. The items hold bare
 * pointers, some of them into the queue, so the queue must stay untouched from Gather until the
 * drawing is over. Counts build up in `current` and become `last` at the frame's end.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowMap.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

// Leaves alpha out. A Light's default colour (1, 0.95, 0.86) at its default intensity 0.6 gives
// (0.6, 0.57, 0.516).
Vec3 Rgb(Color color, float scale = 1) {
    return Vec3(color.r, color.g, color.b) * scale;
}

// Without a sun, or with fog off, the matching fields keep the defaults of Lighting.
Lighting FrameLighting() {
    Lighting lighting;
    if (const Light* sun = Light::Sun()) {
        // The light travels along the sun's +z, so the way to the sun is the opposite.
        lighting.sunDirection = -sun->GetTransform().Forward();
        lighting.sunColor = Rgb(sun->GetColor(), sun->Intensity());
    }
    lighting.sky = Rgb(RenderSettings::AmbientSkyColor());
    lighting.equator = Rgb(RenderSettings::AmbientEquatorColor());
    lighting.ground = Rgb(RenderSettings::AmbientGroundColor());
    lighting.fogAtCorners = QualitySettings::FogAtCorners();
    if (RenderSettings::Fog()) {
        const Color fog = RenderSettings::FogColor();
        lighting.fogColor = fog.ToVector();
        // The mode goes in the fourth number, raised by one, so a mode whose enum value is 0
        // arrives as 1.
        lighting.fog = {RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance(),
                        RenderSettings::FogDensity(), static_cast<float>(RenderSettings::GetFogMode()) + 1};
    }
    return lighting;
}

} // namespace

Graphics::Graphics() : pass(std::make_unique<ScenePass>()), shadows(std::make_unique<ShadowMap>()) {}

Graphics::~Graphics() = default;

// The property block is copied, so the caller may change or drop its own at once. Mesh and
// material are held by Ref and looked up again in Gather.
void Graphics::DrawMesh(const Mesh& mesh, const Material& material, const Mat4& world, int layer, int submesh,
                        const MaterialPropertyBlock* block, bool castShadows) {
    Graphics& graphics = Use<Graphics>();
    // Nobody would see it: keep the queue from growing in a game that runs without drawing.
    if (!Services::Find<Window>()) return;
    graphics.queued.push_back({const_cast<Mesh*>(&mesh), const_cast<Material*>(&material), world, layer, submesh,
                               block ? std::optional(*block) : std::nullopt, castShadows});
}

void Graphics::Step(Phase phase) {
    if (phase == Phase::Effects) {
        // A renderer may disable itself or another on the way.
        const std::vector<Renderer*> advancing = renderers;
        for (Renderer* renderer : advancing) renderer->Advance();
        return;
    }
    if (phase != Phase::Drawing) return;
    // The queue is emptied on skipped frames too, or everything queued while drawing is off would
    // appear together in the next drawn frame.
    if (!drawing || !Services::Find<Window>()) {
        queued.clear();
        return;
    }
    DrawFrame();
}

void Graphics::DrawFrame() {
    Window& window = Use<Window>();
    const glm::ivec2 size = Window::Size();
    Screen::SetSize(size.x, size.y);
    current = {};
    Gather();

    // At a lower quality the scene is drawn smaller and stretched, which saves most of the cost of its pixels.
    const float scale = QualitySettings::ResolutionScale();
    RenderTexture* reduced = nullptr;
    if (scale < 1) {
        // A 1280x720 window at scale 0.75 gets a 960x540 target. The lower bound of 1 keeps a tiny
        // window from asking for a target without pixels.
        const glm::ivec2 smaller = glm::max(glm::ivec2(glm::round(Vec2(size) * scale)), glm::ivec2(1));
        if (!reducedTarget || reducedTarget->Size() != smaller) reducedTarget = CreateAsset<RenderTexture>(smaller);
        reduced = reducedTarget.Get();
    }
    std::vector<Camera*> order = Camera::AllCameras();
    for (Camera* camera : order) DrawCamera(*camera, reduced);
    // Comes after the last camera and before lines and overlay, so those two are drawn at the
    // window's full resolution.
    if (reduced) Upscale(*reduced, size);
    if (DebugLines* lines = Services::Find<DebugLines>()) {
        const Ref<Camera> main = Camera::Main();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (main) lines->Draw(*main);
    }

    // Cameras and debug lines may leave other state behind, so the overlay's listeners are given a
    // known one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    EventOverlay();
    if (keepPictures) picture = window.ReadPixels();
    window.Present();

    // Not earlier: the items' property blocks point into this queue.
    queued.clear();
    items.clear();
    last = current;
}

// Queued meshes are drawn here as well but stay queued, so they also appear in the coming frame.
// With no reduced target, a camera without a texture draws straight to the window.
void Graphics::Render(Camera& camera) {
    if (!Services::Find<Window>()) return;
    Gather();
    DrawCamera(camera, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    items.clear();
}

void Graphics::Gather() {
    items.clear();
    for (const Renderer* renderer : renderers) renderer->Collect(items);
    for (const Queued& draw : queued) {
        const Mesh* mesh = draw.mesh.Get();
        const Material* material = draw.material.Get();
        // The mesh or material may be gone since DrawMesh was called, and a mesh without corners
        // has nothing to draw.
        if (!mesh || !material || mesh->Vertices().empty()) continue;
        // A submesh out of range draws the nearest one: 5 on a mesh with two submeshes draws
        // submesh 1. Mesh keeps at least one submesh, so the clamp's range is valid.
        items.push_back({.mesh = mesh,
                         .submesh = std::clamp(draw.submesh, 0, mesh->SubMeshCount() - 1),
                         .material = material,
                         .block = draw.block ? &*draw.block : nullptr,
                         .world = draw.world,
                         .bounds = mesh->Bounds().Transformed(draw.world),
                         .layer = draw.layer,
                         .castShadows = draw.castShadows,
                         .isStatic = false,
                         .silhouette = false,
                         .silhouetteColor = {},
                         .bones = nullptr,
                         .owner = nullptr});
    }
}

void Graphics::DrawCamera(Camera& camera, RenderTexture* reduced) {
    Lighting lighting = FrameLighting();
    const Light* sun = Light::Sun();
    const int resolution = QualitySettings::ShadowResolution();
    // Done before the camera's target is bound, so whatever framebuffer the shadow pass leaves
    // bound is replaced below.
    if (sun && sun->Shadows() != LightShadows::None && resolution > 0) {
        shadows->Render(*sun, camera, items, resolution, *pass, lighting, current);
    }
    Rect rect = camera.PixelRect();
    if (const Ref<RenderTexture>& target = camera.TargetTexture(); target) {
        target->Bind();
    } else if (reduced) {
        reduced->Bind();
        // Taken from the target's real width, because that was rounded: 1366 at 0.7 becomes 956, a
        // factor of about 0.69985, and a camera 683 wide gets 478 pixels.
        const float scale = static_cast<float>(reduced->Size().x) / std::max(Screen::Size().x, 1.f);
        rect = {rect.min * scale, rect.size * scale};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const glm::ivec4 pixels{RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.size.x),
                            RoundToInt(rect.size.y)};
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    // glClear ignores the viewport but obeys the scissor, so a camera that covers part of the
    // screen clears only that part.
    glEnable(GL_SCISSOR_TEST);
    // Clearing obeys the write masks as well; with depth writes left off, the old depth would
    // survive.
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    const Color background = camera.BackgroundColor();
    glClearColor(background.r, background.g, background.b, background.a);
    switch (camera.ClearFlags()) {
        case CameraClear::Color: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        // Keeps the colours already there, so this camera's picture lies over that of the cameras
        // before it.
        case CameraClear::Depth: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        case CameraClear::Nothing: break;
    }
    const View view{camera.ProjectionMatrix() * camera.ViewMatrix(), camera.GetTransform().Position(),
                    camera.CullingMask()};
    pass->Draw(view, lighting, items, current);
    glDisable(GL_SCISSOR_TEST);
}

void Graphics::Upscale(RenderTexture& reduced, glm::ivec2 size) {
    // A blit stretches the picture straight into the window: cheaper than a textured quad through a shader, and
    // nothing after it reads the window's depth or stencil. Where each of its pixels covers a whole block of the
    // window's, it is copied to the block, which is cheaper again than filtering and keeps its edges sharp.
    reduced.Bind();
    // Only the draw binding changes, which leaves the reduced target as the one the blit reads
    // from.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 from = reduced.Size();
    // From 640x360 to 1280x720 nothing remains and each pixel fills a 2x2 block; from 960x540 the
    // remainder is (320, 180), so it is filtered.
    const bool blocks = size % from == glm::ivec2(0);
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, blocks ? GL_NEAREST : GL_LINEAR);
    // Handed over at once, the stretch is drawn while the interface is laid out.
    glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

} // namespace topfloor
