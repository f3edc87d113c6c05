#include "framework/Vector2z.h"

#include <cmath>

#include "engine/core/NumberText.h"

namespace topfloor {

float Vector2z::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

void Vector2z::Normalize() {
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
    return ToString("F1");
}

std::string Vector2z::ToString(std::string_view format) const {
    return "(" + ToText(x, format) + ", " + ToText(z, format) + ")";
}

} // namespace topfloor
