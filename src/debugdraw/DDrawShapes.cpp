/*
 * Turns timed debug shapes into line segments and paints them again on each update until their
 * time runs out. Create sets the kind and lifetime; Update then checks the followed transforms,
 * counts the time down and calls the draw method for the kind. Those methods paint what Shape
 * builds, and Shape works out the ends afresh on each call, so a shape moves with the transforms
 * it follows.
 */
#include "debugdraw/DDraw.h"
#include "engine/math/Quaternion.h"
#include "engine/render/DebugLines.h"

namespace topfloor {
namespace {

/// Where a followed end stands now: through the transform while it is alive, else as given.
Vec3 Place(const Ref<Transform>& transform, bool local, Vec3 position) {
    return local && transform ? transform->TransformPoint(position) : position;
}

/// An arrow's shaft and head: the head is `length` long from its tip to its base, its notch `cavity` from the tip,
/// and `height` wide each way from its axis.
DDraw::DebugObject::Segments ArrowSegments(Vec3 start, Vec3 end, float length, float cavity, float height) {
    DDraw::DebugObject::Segments segments;
    segments.Add(start, end);
    const Vec3 v = end - start;
    // Looking along the shaft makes the turned up and right axes perpendicular to it, which
    // spreads the head evenly around the shaft.
    const Quat look = LookRotation(v, axis::up);
    const Vec3 hu = look * axis::up * height;
    const Vec3 hw = look * axis::right * height;
    const Vec3 d = Normalized(v);
    // For a shaft from (0, 0, 0) to (0, 0, 10) with length 2 and cavity 1.5, the base is at (0, 0,
    // 8) and the notch at (0, 0, 8.5).
    const Vec3 base = end - d * length;
    const Vec3 notch = end - d * cavity;
    // The tip and the notch are each joined to the same four base corners, giving eight segments
    // besides the shaft.
    for (Vec3 tipOrNotch : {end, notch}) {
        segments.Add(tipOrNotch, base + hu);
        segments.Add(tipOrNotch, base + hw);
        segments.Add(tipOrNotch, base - hu);
        segments.Add(tipOrNotch, base - hw);
    }
    return segments;
}

} // namespace

// Shapes

void DDraw::DebugObject::Create(DType dtype, float existTime) {
    // Sets only the kind and the lifetime; the ends, colour and sizes are left as they were.
    type = dtype;
    timeLeft = existTime;
}

bool DDraw::DebugObject::Update(float delta) {
    // The time is tested before it is reduced, so a shape with 0 left is still drawn once. With a
    // delta of 0.02 it then holds -0.02, and the next call returns false.
    if (timeLeft < 0) return false;
    // An end marked local is finished once its transform is gone, even with time left. An end
    // given in world space needs no transform.
    if (localFrom && !from) return false;
    if (localTo && !to) return false;
    timeLeft -= delta;
    switch (type) {
        case DType::Point: DrawPoint(delta); break;
        case DType::Line: DrawLine(delta); break;
        case DType::Arrow: DrawArrow(delta); break;
        case DType::Direction: DrawDirection(delta); break;
    }
    return true;
}

Vec3 DDraw::DebugObject::Start() const {
    return Place(from, localFrom, fromPos);
}

DDraw::DebugObject::Segments DDraw::DebugObject::Shape() const {
    const Vec3 start = Start();
    switch (type) {
        case DType::Point: {
            // Always along the world's axes, whatever the followed transform's turn.
            const Vec3 x = axis::right * pointSize, y = axis::up * pointSize, z = axis::forward * pointSize;
            Segments segments;
            segments.Add(start - x, start + x);
            segments.Add(start - y, start + y);
            segments.Add(start - z, start + z);
            // Together these loops draw the twelve edges of an octahedron around the three axis
            // lines: eight from the top and bottom poles, then four round the middle.
            for (Vec3 pole : {start + y, start - y}) {
                segments.Add(pole, start - x);
                segments.Add(pole, start + x);
                segments.Add(pole, start + z);
                segments.Add(pole, start - z);
            }
            for (Vec3 side : {start - x, start + x}) {
                segments.Add(side, start + z);
                segments.Add(side, start - z);
            }
            return segments;
        }
        case DType::Line: {
            Segments segments;
            segments.Add(start, Place(to, localTo, toPos));
            return segments;
        }
        case DType::Arrow:
            return ArrowSegments(start, Place(to, localTo, toPos), arrowLength, arrowCavity, arrowHeight);
        case DType::Direction: {
            // Here `toPos` is a direction and not a point, so the transform turns it without
            // adding its position. Its own length counts too: an unfollowed (0, 2, 0) with
            // directionLength 3 gives a shaft 6 long.
            const Vec3 direction = localTo && to ? to->TransformDirection(toPos) : toPos;
            return ArrowSegments(start, start + direction * directionLength, directionArrowLength, directionArrowCavity,
                                 directionArrowHeight);
        }
    }
    return {};
}

void DDraw::DebugObject::Paint(const Segments& segments, float duration) const {
    // Update passes its own delta as the duration, so the lines last for about one step and the
    // next call replaces them.
    for (const Segment& segment : segments) DebugLines::DrawLine(segment.from, segment.to, color, duration, true);
}

// Shape chooses by `type`, so this and the three draw methods below paint whatever kind the object
// holds.
void DDraw::DebugObject::DrawPoint(float t) const {
    Paint(Shape(), t);
}

void DDraw::DebugObject::DrawLine(float time) const {
    Paint(Shape(), time);
}

void DDraw::DebugObject::DrawArrow(float time) const {
    Paint(Shape(), time);
}

void DDraw::DebugObject::DrawDirection(float time) const {
    Paint(Shape(), time);
}

} // namespace topfloor
