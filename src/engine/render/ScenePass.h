#pragma once

#include <array>
#include <span>

#include "engine/render/Graphics.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"

namespace topfloor {

// The drawing of one camera's view. Only the render folder includes this.

/// The light of a frame, as the lit shaders take it.
struct Lighting {
    /// Towards the sun, of length 1.
    Vec3 sunDirection{0, 1, 0};
    Vec3 sunColor{0};
    Vec3 sky{1};
    Vec3 equator{1};
    Vec3 ground{1};
    Vec4 fogColor{0};
    /// Start, end, density, mode; a mode of 0 is no fog.
    Vec4 fog{0};
    bool shadows = false;
    bool softShadows = false;
    /// The fog worked out at the corners (`Variant::cornerFog`).
    bool fogAtCorners = false;
    Mat4 shadowMatrix{1};
    unsigned shadowTexture = 0;
    /// Strength, the size of a texel, the depth bias.
    Vec3 shadowParams{0};
    /// How far off a face that the sun glances across its shadow is looked up, in world units.
    float shadowOffset = 0;
};

/// Where a view is seen from, and what it sees.
struct View {
    Mat4 viewProjection{1};
    Vec3 position{0};
    LayerMask mask = LayerMask::All();
};

/// A clip volume as its six planes, each facing inwards.
using ClipVolume = std::array<Vec4, 6>;
/// The clip volume of `viewProjection`.
ClipVolume ClipPlanes(const Mat4& viewProjection);
/// Whether a box in world space may show within a clip volume, worked out once for all the boxes that it culls.
bool InFrustum(const ClipVolume& volume, const Bounds& bounds);

/// Draws draw items with their materials' programs, keeping the GL's state between them.
class ScenePass {
public:
    ScenePass();
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    /// Draws what the view sees into the bound target: opaque surfaces grouped by material, the silhouettes of
    /// hidden figures, then see-through surfaces back to front.
    void Draw(const View& view, const Lighting& lighting, std::span<const DrawItem> items, Graphics::Statistics& stats);
    /// Whether an item throws a shadow: see-through surfaces never do.
    static bool CastsShadow(const DrawItem& item);
    /// Draws the depth of those shadow casters into the bound shadow map, copies of one mesh in one call.
    void DrawDepth(const Mat4& viewProjection, std::span<const DrawItem* const> casters, Graphics::Statistics& stats);

private:
    void Bind(GpuProgram& program, const View& view, const Lighting& lighting);
    void SetProperties(const GpuProgram& program, const DrawItem& item);
    void SetState(const ShaderInfo& shader);
    void Submit(GpuProgram& program, const DrawItem& item, Graphics::Statistics& stats);
    /// Whether `other` can be drawn as another copy of `first`.
    static bool Repeats(const DrawItem& first, const DrawItem& other);
    /// Whether `other` casts the same shadow shape as `first`, so that both can go in one call.
    static bool CastsAlike(const DrawItem& first, const DrawItem& other);
    void SubmitInstances(std::span<const DrawItem* const> run, Graphics::Statistics& stats);
    /// Counts a draw call, and hands the driver what is queued every few calls.
    void Counted(Graphics::Statistics& stats);
    using Visible = std::vector<const DrawItem*>::iterator;
    /// Draws the copies from `at` up to `end` in one instanced call when `instancing`, else the first alone, and
    /// gives where the next draw begins.
    Visible SubmitRun(GpuProgram& program, Visible at, Visible end, bool instancing, Graphics::Statistics& stats);

    Texture white;
    std::vector<const DrawItem*> visible;
    /// The shadow casters of a depth pass, each with the mesh that it casts with.
    std::vector<DrawItem> plain;
    const GpuProgram* current = nullptr;
    unsigned instanceBuffer = 0;
    /// Draw calls since the driver was last handed its queue.
    int unflushed = 0;
};

} // namespace topfloor
