#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Camera;
class RenderTexture;

/// A preview camera for the outfit screens: it frames an object and renders it into a texture on demand.
class CanvasCamera : public Behaviour {
public:
    static void Describe(Fields<CanvasCamera>& fields);

    /// Fits the camera to the object's bounds at `distance`, then moves this rig by `offset`, in world units.
    void PlaceCamera(const Ref<SceneObject>& go, Vec3 offset, float distance);
    /// Renders one frame into `texture`, which becomes the camera's target.
    void RenderToTexture(const Ref<RenderTexture>& texture);

private:
    Ref<Camera> camera;
};

} // namespace topfloor
