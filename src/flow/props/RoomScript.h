#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// A designer's note on a room: its box, and the way through it from one door to the other by way of a middle point.
/// It changes nothing in play; with the developer's tools on, it draws itself.
///
/// Points are numbered on a square from -1 to 1: 1 to 3 along the near side, 4, 7 and 10 up the left, 5, 8 and 11
/// down the middle, 6, 9 and 12 up the right, 13 to 15 along the far side.
class RoomScript : public Behaviour {
public:
    static void Describe(Fields<RoomScript>& fields);

    /// Where the box is drawn, above the object.
    static constexpr float boxHeight = 2.2f;

    /// A point of the room's grid; (0, 0) for a number that is not on it.
    static Vec2 GetPoint(int n);
    /// Draws the box and the way through it for one frame.
    void DrawOutline() const;

private:
    void LateUpdate() override;

    float rotateBy = 0;
    Vec3 scale{1};
    int enter = 2;
    int exit = 14;
    /// -1 is the middle, point 8.
    int center = -1;
};

} // namespace topfloor
