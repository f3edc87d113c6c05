#pragma once

#include "engine/math/Quaternion.h"

namespace topfloor {

/// A half line. Its direction has length 1, or is zero when it was given none.
struct Ray {
    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction;
};

/// A rectangle along the axes, from its bottom left corner.
struct Rect {
    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const;
    /// The part that both cover; its size is zero along an axis on which they do not meet.
    Rect Intersection(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;

    Vec2 min;
    Vec2 size;
};

/// A box along the axes. By default it is empty, ready to grow round points.
struct Bounds {
    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3{} : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    /// The smallest box along the axes that holds this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other);

    Vec3 min{infinity};
    Vec3 max{-infinity};
};

} // namespace topfloor
