#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace topfloor {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

/// Unlike std::clamp, this is defined for crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    return value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, -1 below.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two ends, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The nearest integer; a half goes to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);

/// Equal but for rounding.
bool Approximately(float a, float b);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// Steps towards `target` without passing it.
float MoveTowards(float current, float target, float maxStep);
/// Blends with a gentle start and end.
float SmoothStep(float from, float to, float t);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Follows `target` like a critically damped spring that needs about `smoothTime` to arrive.
/// The caller keeps `velocity` from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta,
                 float maxSpeed = infinity);

/// Smooth noise in 0..1.
float PerlinNoise(float x, float y);

} // namespace topfloor
