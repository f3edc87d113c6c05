/*
 * Tests and combines axis-aligned rectangles and boxes, component by component.
 */
#include "engine/math/Shapes.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace topfloor {

bool Rect::Contains(Vec2 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThan(point, Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 corner = glm::max(min, other.min);
    return {corner, glm::max(glm::min(Max(), other.Max()) - corner, 0.f)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Center and Size are zero for an empty box, so without this it would turn into a point.
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    // Absolute columns add up the reach of the edges: a quarter turn about z makes 2 by 4 into 4
    // by 2.
    const Vec3 reach = glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
    return Around(matrix * Vec4(Center(), 1), reach);
}

void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

} // namespace topfloor
