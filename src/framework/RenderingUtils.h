#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace topfloor {

/// Pictures of a single object, and cameras placed to frame one.
class RenderingUtils {
public:
    struct RenderingSettings {
        /// Euler angles, in degrees.
        Vec3 cameraAngle{};
        bool orthographic = false;
        /// Vertical, in degrees.
        float fov = 60;
        float orthographicSize = 5;
    };

    /// Draws `go` alone, with a camera of its own, into a new texture of `size` pixels.
    static Ref<Texture> RenderObjectToTexture(const Ref<SceneObject>& go, Vec2 size,
                                              const RenderingSettings& renderingSettings);
    /// Moves the camera back along its own forward until the object's bounds fill its view.
    static void PlaceCameraToFitObject(Camera& camera, const Ref<SceneObject>& go, float cameraDistance);
    /// The same for a given box; `go` is not consulted.
    static void PlaceCameraToFitObject(Camera& camera, const Ref<SceneObject>& go, const Bounds& bounds,
                                       float cameraDistance);
    /// The box round the enabled renderers of `obj` and its active descendants; a box of no size at the origin
    /// without any.
    static Bounds GetBounds(const Ref<SceneObject>& obj);
};

} // namespace topfloor
