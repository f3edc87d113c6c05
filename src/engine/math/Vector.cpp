#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

namespace topfloor {

float SignedAngle(Vec3 from, Vec3 to, Vec3 around) {
    return Angle(from, to) * Sign(Dot(around, Cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 Perpendicular(Vec3 v) {
    // Up comes first, so that a half turn of something that stands on the floor leaves it standing.
    const Vec3 upright = ProjectOnPlane(axis::up, v);
    return Normalized(SquaredLength(upright) > 1e-4f ? upright : ProjectOnPlane(axis::right, v));
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees) {
    return RotateTowards(Quat{}, FromToRotation(current, target), maxDegrees) * current;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Length(from) <= tinyLength || Length(to) <= tinyLength) return Lerp(from, to, t);
    return Slerp(Quat{}, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta, float maxSpeed) {
    if (delta <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);

    // The exact motion of the spring, so that the result does not depend on the frame rate.
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * delta);
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * stiffness) * delta;
    const Vec3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;

    const bool overshot = Dot(target - current, next - target) > 0;
    if (overshot) velocity = {};
    return overshot ? target : next;
}

} // namespace topfloor
