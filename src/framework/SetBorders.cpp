/*
 * Lays border objects along the visible edge of the ground, once, when the component awakes. Each
 * corner of the main camera's view is projected onto the planeMask layers, and each child is then
 * stretched between two neighbouring corners.
 */
#include "framework/SetBorders.h"

#include <array>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "framework/Helper.h"

namespace topfloor {

void SetBorders::Describe(Fields<SetBorders>& fields) {
    fields.Add("planeMask", &SetBorders::planeMask);
}

Vec3 SetBorders::GetPosOnPlane(Vec3 start, Vec3 end) const {
    RaycastHit hit;
    // The ray ends at `end`, so ground beyond it does not count.
    const bool met = Physics::Raycast(start, Normalized(end - start), hit, glm::length(end - start), planeMask);
    DebugLines::DrawLine(start, end, colors::cyan);
    return met ? hit.point : Vec3(0);
}

void SetBorders::Awake() {
    const Ref<Camera> camera = Camera::Main();
    // Bottom left, bottom right, top right, top left.
    constexpr std::array<Vec2, 4> viewport{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    std::array<Vec3, 4> corner{};
    for (std::size_t k = 0; k < corner.size(); ++k) {
        // The third coordinate is the depth: each corner ray runs from depth 1 to depth 100.
        const Vec3 nearPoint = camera->ViewportToWorldPoint({viewport[k], 1});
        const Vec3 farPoint = camera->ViewportToWorldPoint({viewport[k], 100});
        corner[k] = GetPosOnPlane(nearPoint, farPoint);
        DebugLines::DrawLine(nearPoint, farPoint, colors::cyan, 1);
        Helper::DrawPointZ(corner[k], colors::red, 2);
    }

    Transform& own = GetTransform();
    const int borders = std::min(own.ChildCount(), 4);
    for (int i = 0; i < borders; ++i) {
        Transform& border = own.Child(i);
        const Vec3 from = corner[static_cast<std::size_t>(i)];
        // The remainder closes the loop: the fourth border runs from corner 3 back to corner 0.
        const Vec3 to = corner[static_cast<std::size_t>((i + 1) % 4)];
        const Vec3 along = to - from;
        border.SetPosition((from + to) / 2.f);
        // Along its edge, and then tilted back about its own x axis.
        border.SetRotation(Helper::RotateTo(Vec2(along.x, along.y), 0) * Euler({30, 0, 0}));
        // Twice the edge's length: an edge of 10 gives an x scale of 20.
        border.SetLocalScale({2 * glm::length(along), border.LocalScale().y, border.LocalScale().z});
        // Has to come last, since TransformPoint uses the rotation and scale set just above. It
        // shifts the border by half a unit of its own scaled y axis.
        border.SetPosition(border.TransformPoint({0, -0.5f, 0}));
    }
}

} // namespace topfloor
