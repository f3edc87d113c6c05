/*
 * Draws a room's box and a two-part line through it when the developer setting is on. DrawOutline
 * turns point numbers into grid positions with GetPoint, scales them to the box and places them
 * with the object's position and rotation.
 */
#include "flow/props/RoomScript.h"

#include <array>

#include "debugdraw/DDraw.h"
#include "debugdraw/WireBox.h"
#include "engine/core/Application.h"

namespace topfloor {
namespace {

constexpr int middlePoint = 8;

// Listed in the order of the point numbers, row by row from the near side. The four corners are
// left out, so reordering entries would change what the stored numbers mean.
constexpr std::array<Vec2, 15> grid{{
    {-0.5f, -1},
    {0, -1},
    {0.5f, -1},
    {-1, -0.5f},
    {0, -0.5f},
    {1, -0.5f},
    {-1, 0},
    {0, 0},
    {1, 0},
    {-1, 0.5f},
    {0, 0.5f},
    {1, 0.5f},
    {-0.5f, 1},
    {0, 1},
    {0.5f, 1},
}};

} // namespace

void RoomScript::Describe(Fields<RoomScript>& fields) {
    fields.Add("rotateBy", &RoomScript::rotateBy);
    fields.Add("scale", &RoomScript::scale);
    fields.Add("enter", &RoomScript::enter);
    fields.Add("exit", &RoomScript::exit);
    fields.Add("center", &RoomScript::center);
}

Vec2 RoomScript::GetPoint(int n) {
    // Numbers start at 1 and indices at 0, so point 8 reads entry 7, the centre.
    if (n < 1 || n > static_cast<int>(grid.size())) return Vec2(0);
    return grid[static_cast<std::size_t>(n - 1)];
}

void RoomScript::LateUpdate() {
    if (Application::Settings().developer) DrawOutline();
}

void RoomScript::DrawOutline() const {
    const Quat turn = GetTransform().Rotation() * Euler({0, rotateBy, 0});
    const Vec3 middle = GetTransform().Position() + axis::up * boxHeight;
    const Vec3 half = scale * 0.5f;
    const auto place = [&](Vec3 local) { return middle + turn * local; };

    DrawWireBox(middle, turn, scale, {colors::blue, 0});

    const auto ground = [&](int n) {
        const Vec2 point = GetPoint(n);
        // With a scale of (6, 3, 8), point 1 lands at (-1.5, 0, -4) before turning. Height 0 is
        // the middle of the box, not its floor.
        return place({point.x * half.x, 0, point.y * half.z});
    };
    const Vec3 through = ground(center == -1 ? middlePoint : center);
    DDraw::DrawLine(ground(enter), through, colors::yellow, 0);
    DDraw::DrawLine(through, ground(exit), colors::yellow, 0);
}

} // namespace topfloor
