#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/Vector.h"

namespace topfloor {

/// A rotation; none by default. Mind that its constructor takes w first.
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The rotation by z, then x, then y degrees about the fixed axes.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 around);
/// Turns +z to `forward` and +y as near to `up` as it can; none for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Normalized(Quat rotation);

/// The angle between two rotations, in 0..180.
float Angle(Quat a, Quat b);
/// Blends the shorter way round: cheaply, or at an even pace.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// The matrix that scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace topfloor
