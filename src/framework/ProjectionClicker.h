#pragma once

#include "engine/render/Camera.h"
#include "framework/Trigger.h"
#include "framework/ValueVariables.h"

namespace topfloor {

/// Projects the first touch through the main camera onto the layers of `planeMask`, publishes the point every frame,
/// and raises position triggers when a touch begins or ends.
class ProjectionClicker : public Behaviour {
public:
    enum class Axis { XY = 0, XZ = 1, Cam_Perpendicular = 2 };

    static void Describe(Fields<ProjectionClicker>& fields);

    /// Where the first touch meets the plane, read on `axis`; zero when nothing is touched or met.
    Vec2 GetCursorPos() const;
    /// The first touch's point at `distance` in front of the camera; zero without a touch.
    Vec3 GetCursorWorldPos(float distance) const;

private:
    void Start() override;
    void Update() override;

    Axis axis = Axis::XY;
    LayerMask planeMask = LayerMask::All();
    float distance0 = 0;
    float distanceMax = 0;
    Ref<Vector2Trigger> onBegan;
    Ref<Vector2Trigger> onEnded;
    Ref<Vector2Variable> cursorTarget;
    Ref<Camera> _camera;
};

} // namespace topfloor
