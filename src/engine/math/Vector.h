#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Scalar.h"

namespace topfloor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Space is left-handed.
namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
} // namespace axis

/// A vector no longer than this has no direction.
inline constexpr float tinyLength = 1e-5f;

template <class V>
concept AnyVector = std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4>;

// The default argument lets a braced list stand for a Vec3.
template <AnyVector V = Vec3>
float Dot(V a, V b) {
    return glm::dot(a, b);
}
template <AnyVector V = Vec3>
float SquaredLength(V v) {
    return glm::dot(v, v);
}
template <AnyVector V = Vec3>
float Length(V v) {
    return glm::length(v);
}
template <AnyVector V = Vec3>
float Distance(V a, V b) {
    return glm::distance(a, b);
}
template <AnyVector V = Vec3>
V LerpUnclamped(V from, V to, float t) {
    return from + (to - from) * t;
}
template <AnyVector V = Vec3>
V Lerp(V from, V to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The same direction at length 1; zero for a vector too short to have a direction.
template <AnyVector V = Vec3>
V Normalized(V v) {
    const float length = Length(v);
    return length > tinyLength ? v / length : V{};
}

/// Equal but for rounding.
template <AnyVector V = Vec3>
bool Approximately(V a, V b) {
    return SquaredLength(a - b) < tinyLength * tinyLength;
}

template <AnyVector V = Vec3>
V ClampLength(V v, float maxLength) {
    return SquaredLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

/// Steps towards `target` without passing it.
template <AnyVector V = Vec3>
V MoveTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

/// The angle between two directions, in 0..180; 0 when either is zero.
template <AnyVector V = Vec3>
float Angle(V from, V to) {
    const float lengths = Length(from) * Length(to);
    return lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(Dot(from, to) / lengths, -1, 1)));
}

/// The greatest of the components' sizes.
inline float LargestPart(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// Positive when `to` lies clockwise of `from`, looking from the tip of `around`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 around);
/// Positive when `to` lies anticlockwise of `from`.
float SignedAngle(Vec2 from, Vec2 to);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// Some unit vector at a right angle to `v`.
Vec3 Perpendicular(Vec3 v);
/// Turns `current` by at most `maxDegrees` towards the direction of `target`, keeping its length.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees);
/// Blends direction along the arc and length along the line.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// See the scalar SmoothDamp.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta, float maxSpeed = infinity);

} // namespace topfloor
