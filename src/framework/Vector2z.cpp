#include "framework/Vector2z.h"

#include <cmath>

#include <fmt/format.h>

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
    return fmt::format("({:.1f}, {:.1f})", x, z);
}

std::string Vector2z::ToString(std::string_view format) const {
    const std::string each = "{:" + std::string(format) + "}";
    return "(" + fmt::format(fmt::runtime(each), x) + ", " + fmt::format(fmt::runtime(each), z) + ")";
}

} // namespace topfloor
