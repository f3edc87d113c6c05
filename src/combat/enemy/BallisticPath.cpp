#include "combat/enemy/BallisticPath.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Time.h"

namespace topfloor {
namespace {

// Below this a path has no length to travel, and it is over as soon as it is ticked.
constexpr float minDistance = 1e-4f;

} // namespace

BallisticPath::BallisticPath(Vec3 start, Vec3 end, float heightMod)
    : heightMod(heightMod), start(start), end(end), distance(Length(end - start)) {}

float BallisticPath::Advance(float speed, float from) const {
    if (distance < minDistance) return 1;
    return from + Time::Delta() * speed / distance;
}

Vec3 BallisticPath::Tick(float speed) {
    t = Advance(speed, t);
    return SamplePath(t);
}

Vec3 BallisticPath::Tick(float speed, float& currentT) const {
    currentT = Advance(speed, currentT);
    return SamplePath(currentT);
}

Vec3 BallisticPath::SamplePath(float at) const {
    at = std::clamp(at, 0.0f, 1.0f);
    return Lerp(start, end, at) + axis::up * std::sin(std::numbers::pi_v<float> * at) * heightMod * distance;
}

} // namespace topfloor
