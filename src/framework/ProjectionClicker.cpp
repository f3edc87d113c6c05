/*
 * Turns touches into points on scene colliders and passes them on. Each Update stores the first
 * touch's projected point in cursorTarget, then raises onBegan or onEnded for touches in those
 * phases. The projection casts a ray between two points under the touch, one at distance0 and one
 * at distanceMax.
 */
#include "framework/ProjectionClicker.h"

#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "framework/InputHelper.h"

namespace topfloor {

void ProjectionClicker::Describe(Fields<ProjectionClicker>& fields) {
    fields.Add("axis", &ProjectionClicker::axis);
    fields.Add("planeMask", &ProjectionClicker::planeMask);
    fields.Add("distance0", &ProjectionClicker::distance0);
    fields.Add("distanceMax", &ProjectionClicker::distanceMax);
    fields.Add("onBegan", &ProjectionClicker::onBegan);
    fields.Add("onEnded", &ProjectionClicker::onEnded);
    // The triggers may stay unset and are skipped then, but Update uses cursorTarget without a
    // check.
    fields.Require("cursorTarget", &ProjectionClicker::cursorTarget);
}

void ProjectionClicker::Start() {
    _camera = Camera::Main();
}

Vec3 ProjectionClicker::GetCursorWorldPos(float distance) const {
    const std::vector<Touch> touches = InputHelper::GetTouches();
    if (touches.empty()) return Vec3(0);
    return _camera->ScreenToWorldPoint({touches.front().position, distance});
}

Vec2 ProjectionClicker::GetCursorPos() const {
    const Vec3 p0 = GetCursorWorldPos(distance0);
    const Vec3 p1 = GetCursorWorldPos(distanceMax);
    RaycastHit hit;
    if (!Physics::Raycast(p0, Normalized(p1 - p0), hit, distanceMax - distance0, planeMask)) {
        DebugLines::DrawLine(p0, p1, colors::cyan);
        return Vec2(0);
    }
    DebugLines::DrawLine(p0, hit.point, colors::red);
    DebugLines::DrawLine(hit.point, p1, colors::cyan);
    // Every axis other than XY reads x and z here, Cam_Perpendicular included.
    return axis == Axis::XY ? Vec2(hit.point.x, hit.point.y) : Vec2(hit.point.x, hit.point.z);
}

void ProjectionClicker::Update() {
    cursorTarget->SetValue(GetCursorPos());
    for (const Touch& touch : InputHelper::GetTouches()) {
        const bool began = touch.phase == TouchPhase::Began;
        if (!began && touch.phase != TouchPhase::Ended) continue;
        const Ref<Vector2Trigger>& trigger = began ? onBegan : onEnded;
        if (!trigger.IsSet()) continue;
        // Cam_Perpendicular hands on the touch's own screen position, with no projection; the
        // other axes send the projected point.
        trigger->Raise(this, axis == Axis::Cam_Perpendicular ? touch.position : GetCursorPos());
    }
}

} // namespace topfloor
