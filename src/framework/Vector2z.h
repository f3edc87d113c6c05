#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace topfloor {

/// A position or direction on the ground plane: world x and world z, the height dropped. +z is up the plane and +x
/// right.
struct Vector2z {
    float x = 0;
    float z = 0;

    constexpr Vector2z() = default;
    constexpr Vector2z(float x, float z) : x(x), z(z) {}
    /// (x, y) becomes (x, z).
    constexpr Vector2z(Vec2 v) : x(v.x), z(v.y) {}
    /// Drops the height.
    constexpr Vector2z(Vec3 v) : x(v.x), z(v.z) {}
    /// At height 0.
    constexpr operator Vec3() const { return {x, 0, z}; }

    static const Vector2z zero;
    static const Vector2z one;
    static const Vector2z up;
    static const Vector2z down;
    static const Vector2z left;
    static const Vector2z right;
    static const Vector2z positiveInfinity;
    static const Vector2z negativeInfinity;

    constexpr float sqrMagnitude() const { return x * x + z * z; }
    float magnitude() const;
    /// Divides by the length. A zero vector has no direction and gives non-numbers: normalise only what has length.
    void Normalize();
    Vector2z normalized() const;

    /// "(1.0, -2.5)": one decimal each.
    std::string ToString() const;
    /// Each component in one of the engine's number formats, such as "F3" or "0.0#"; an unknown one throws
    /// std::invalid_argument.
    std::string ToString(std::string_view format) const;

    /// Not clamped: t outside 0..1 goes on past the ends.
    static constexpr Vector2z Lerp(Vector2z a, Vector2z b, float t) {
        return {b.x * t + (1 - t) * a.x, b.z * t + (1 - t) * a.z};
    }
    static constexpr float Dot(Vector2z a, Vector2z b) { return a.x * b.x + a.z * b.z; }
    static constexpr float Cross(Vector2z a, Vector2z b) { return a.x * b.z - a.z * b.x; }

    friend constexpr bool operator==(Vector2z, Vector2z) = default;
    friend constexpr Vector2z operator+(Vector2z a, Vector2z b) { return {a.x + b.x, a.z + b.z}; }
    friend constexpr Vector2z operator-(Vector2z a, Vector2z b) { return {a.x - b.x, a.z - b.z}; }
    friend constexpr Vector2z operator-(Vector2z a) { return {-a.x, -a.z}; }
    friend constexpr Vector2z operator*(Vector2z a, float d) { return {a.x * d, a.z * d}; }
    friend constexpr Vector2z operator*(float d, Vector2z a) { return {a.x * d, a.z * d}; }
    friend constexpr Vector2z operator/(Vector2z a, float d) { return {a.x / d, a.z / d}; }
    friend constexpr Vector2z operator*(Vector2z a, Vector2z b) { return {a.x * b.x, a.z * b.z}; }
    friend constexpr Vector2z operator/(Vector2z a, Vector2z b) { return {a.x / b.x, a.z / b.z}; }
};

inline constexpr Vector2z Vector2z::zero{0, 0};
inline constexpr Vector2z Vector2z::one{1, 1};
inline constexpr Vector2z Vector2z::up{0, 1};
inline constexpr Vector2z Vector2z::down{0, -1};
inline constexpr Vector2z Vector2z::left{-1, 0};
inline constexpr Vector2z Vector2z::right{1, 0};
inline constexpr Vector2z Vector2z::positiveInfinity{infinity, infinity};
inline constexpr Vector2z Vector2z::negativeInfinity{-infinity, -infinity};

} // namespace topfloor
