/*
 * Compares the hit's direction with the body's facing on the floor plane, ignoring height, and
 * lets through what comes from outside the shield's span.
 */
#include "ai/body/NoHitToShield.h"

#include <algorithm>
#include <cmath>

namespace topfloor {

void NoHitToShield::Describe(Fields<NoHitToShield>& fields) {
    fields.Add("immunityAngleSpan", &NoHitToShield::immunityAngleSpan);
}

bool NoHitToShield::CanBeHit(Vec3 direction) {
    const Vec2 from = {direction.x, direction.z};
    const Vec3 forward3 = GetTransform().Forward();
    const Vec2 forward = {forward3.x, forward3.z};
    const float lengths = glm::length(from) * glm::length(forward);
    const float angle =
        lengths < 1e-6f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(from, forward) / lengths, -1.0f, 1.0f)));
    // Half the span lies on each side: with 90 degrees, a hit at 30 is refused and one at 60
    // passes. A direction without length counts as angle 0 and is refused.
    return angle > immunityAngleSpan / 2;
}

} // namespace topfloor
