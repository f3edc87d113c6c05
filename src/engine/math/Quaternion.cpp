/*
 * Builds, reads, compares and blends rotations as quaternions. In a product the right-hand
 * rotation acts first. Inverse, Angle and the blends expect unit quaternions, which is why results
 * put together from parts are normalised again.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace topfloor {
namespace {

/// Wraps into 0..360, without letting rounding just below zero read as a full turn.
float ReadableAngle(double radians) {
    const double degrees = glm::degrees(radians);
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

} // namespace

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) * AngleAxis(degrees.z, axis::forward);
}

// Undoes the order of turns in Euler, so the two must change together. The matrix column m[2] is
// where +z ends up: its height gives the pitch, its heading the yaw.
Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = ReadableAngle(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is all given to the yaw.
    if (level < 1e-4) return {pitch, ReadableAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ReadableAngle(std::atan2(m[2].x, m[2].z)), ReadableAngle(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 around) {
    const Vec3 direction = Normalized(around);
    // An axis without length gives no rotation.
    return direction == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(up, z));
    // There is no sideways axis when `up` runs along `forward` or `forward` is zero. The first
    // case takes the shortest turn; the second comes out as no rotation.
    if (x == Vec3{}) return FromToRotation(axis::forward, z);
    return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite directions both 1 + cosine and the cross product vanish, leaving nothing to
    // normalise, so any perpendicular axis serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, Perpendicular(from));
    // Normalising halves the angle: at 90 degrees the parts 1 and 1 become the cosine and sine of
    // 45.
    return Normalized(Quat(1 + cosine, Cross(from, to)));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only at unit length.
    return glm::conjugate(rotation);
}

Quat Normalized(Quat rotation) {
    return glm::normalize(rotation);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // q and -q are the same rotation; the absolute w picks the shorter reading, at most 180.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // The sign flips `to` when it lies on the far side, so the blend goes the shorter way.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Rotations 90 apart with a step of 30 blend by 1/3. The test for zero prevents a division by
    // zero when maxDegrees is negative.
    return angle <= maxDegrees || angle == 0 ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace topfloor
