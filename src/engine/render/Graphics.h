#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"

namespace topfloor {

class Camera;
class Light;
class Mesh;
class Renderer;
class RenderTexture;
class ScenePass;
class ShadowMap;

/// Draws the frame when a Window is installed: every enabled camera in order of depth, then the overlay, then it
/// presents. Without a Window it draws nothing, and the game runs the same.
class Graphics : public Service {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        int shadowCasters = 0;
        /// Whether the static shadows had to be drawn anew.
        bool staticShadowsRedrawn = false;
    };

    Graphics();
    ~Graphics() override;

    /// Draws a mesh in this frame's cameras that see `layer`, as if a renderer had it. Calls made after this frame's
    /// drawing count for the next.
    static void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& world, int layer, int submesh = 0,
                         const MaterialPropertyBlock* block = nullptr, bool castShadows = false);

    /// Raised after the cameras with the screen bound and its full viewport, for screen-space interfaces.
    Event<> EventOverlay;

    /// The enabled renderers on active objects.
    const std::vector<Renderer*>& Renderers() const { return renderers; }

    /// What the last frame took.
    const Statistics& LastFrame() const { return last; }

    /// Keeps a copy of every frame's picture from now on, read before it is presented, for captures and tests. What
    /// the window holds after presenting may already be an older picture.
    void KeepPictures(bool keep) { keepPictures = keep; }
    /// While off, frames are played but not drawn: for tools that want only the picture of a later frame. On by
    /// default.
    void SetDrawing(bool on) { drawing = on; }
    /// The last frame's picture as RGBA rows from the top down; empty unless pictures are kept.
    const std::vector<std::uint8_t>& LastPicture() const { return picture; }

    /// Draws one camera now, into its target. Does nothing without a Window.
    void Render(Camera& camera);

private:
    friend class Camera;
    friend class Light;
    friend class Renderer;

    struct Queued {
        Ref<Mesh> mesh;
        Ref<Material> material;
        Mat4 world;
        int layer;
        int submesh;
        std::optional<MaterialPropertyBlock> block;
        bool castShadows;
    };

    void Step(Phase phase) override;
    void DrawFrame();
    /// What the renderers and the queue draw now.
    void Gather();
    /// `reduced` is where screen cameras draw at a lower resolution, or null for the screen itself.
    void DrawCamera(Camera& camera, RenderTexture* reduced);
    /// Stretches the picture drawn at a lower resolution over the screen.
    void Upscale(RenderTexture& reduced, glm::ivec2 size);

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    std::vector<Queued> queued;
    std::vector<DrawItem> items;
    std::unique_ptr<ScenePass> pass;
    std::unique_ptr<ShadowMap> shadows;
    Statistics current;
    Statistics last;
    std::uint64_t enablings = 0;
    std::vector<std::uint8_t> picture;
    Ref<RenderTexture> reducedTarget;
    bool keepPictures = false;
    bool drawing = true;
};

} // namespace topfloor
