#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class RenderTexture;

/// What a camera does to its picture before it draws.
enum class CameraClear { Color, Depth, Nothing };

/// Draws the layers in its culling mask as seen from its object, which looks along its +z, into the screen or into an
/// off-screen target. The enabled cameras draw every frame in order of depth.
///
/// Screen points are pixels from the bottom left, viewport points run 0..1 over the camera's rectangle, and the third
/// number of either is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The camera on the object named "MainCamera", or else the first enabled one that draws to the screen.
    static Ref<Camera> Main();
    /// The running cameras, in order of depth.
    static std::vector<Camera*> AllCameras();

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool on) { orthographic = on; }
    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// Half the height of the view, for an orthographic camera.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    float NearClipPlane() const { return nearClipPlane; }
    float FarClipPlane() const { return farClipPlane; }
    /// The part of the target that it draws in, as fractions from the bottom left.
    const Rect& ViewportRect() const { return rect; }
    void SetViewportRect(const Rect& fractions) { rect = fractions; }
    CameraClear ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClear flags) { clearFlags = flags; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }
    float Depth() const { return depth; }
    void SetDepth(float order) { depth = order; }
    /// Empty: the screen.
    const Ref<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(Ref<RenderTexture> target) { targetTexture = std::move(target); }

    /// Its rectangle on the target, in pixels.
    Rect PixelRect() const;
    /// Width over height of its rectangle.
    float Aspect() const;
    /// From the world's space to the camera's, which looks along +z.
    Mat4 ViewMatrix() const;
    /// From the camera's space to the GL's clip space.
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    /// From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// Draws now, into its target, outside the frame's order. Does nothing without a Window.
    void Render();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the view's width and height at a distance of 1, or for an orthographic camera at any distance.
    Vec2 HalfExtent() const;

    bool orthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{{0, 0}, {1, 1}};
    CameraClear clearFlags = CameraClear::Color;
    Color backgroundColor{0.19f, 0.3f, 0.47f};
    LayerMask cullingMask = LayerMask::All();
    float depth = 0;
    Ref<RenderTexture> targetTexture;
    /// Tells apart cameras of the same depth: the earlier enabled draws first.
    std::uint64_t enabledOrder = 0;
};

} // namespace topfloor
