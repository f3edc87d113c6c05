/*
 * Measures and normalises ground-plane vectors and renders them as text; the copying form of
 * normalisation goes through the in-place one.
 */
#include "framework/Vector2z.h"

#include <cmath>

#include "engine/core/NumberText.h"

namespace topfloor {

float Vector2z::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

void Vector2z::Normalize() {
    // Measured once before x changes, so that both components are divided by the same length: (3,
    // 4) has length 5 and becomes (0.6, 0.8).
    const float length = magnitude();
    x /= length;
    z /= length;
}

Vector2z Vector2z::normalized() const {
    Vector2z copy = *this;
    copy.Normalize();
    return copy;
}

std::string Vector2z::ToString() const {
    const TextValue parts[] = {x, z};
    return FormatItems("({0:F1}, {1:F1})", parts);
}

std::string Vector2z::ToString(std::string_view format) const {
    const TextValue parts[] = {ToText(x, format), ToText(z, format)};
    return FormatItems("({0}, {1})", parts);
}

} // namespace topfloor
