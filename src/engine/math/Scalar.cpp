/*
 * Rounds, wraps and eases single floats, with conversions to int saturating at its limits and
 * damping handed to the Vec3 code.
 */
#include "engine/math/Scalar.h"

#include <stb_perlin.h>

#include "engine/math/Vector.h"

namespace topfloor {
namespace {

/// Converting a float beyond the range of int is undefined, and a division by zero in game code can produce one.
int Saturate(double whole) {
    // Clamp would let NaN through, since both of its comparisons are false for it.
    if (std::isnan(whole)) return 0;
    return static_cast<int>(Clamp(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    if (length == 0) return 0;
    // Flooring wraps negatives too: -30 over 360 gives -30 + 360 = 330. The clamp catches rounding
    // that strays outside the range.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340 and becomes
    // -20 below.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta, float maxSpeed) {
    Vec3 speed{velocity, 0, 0};
    const Vec3 next = SmoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, speed, smoothTime, delta, maxSpeed);
    velocity = speed.x;
    return next.x;
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0));
}

} // namespace topfloor
