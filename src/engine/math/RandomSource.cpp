/*
 * Draws numbers, points and rotations from one 64-bit state that NextBits advances. Everything
 * else consumes NextBits, so changing how many draws a method makes, or their order, changes all
 * that follows for a seed.
 */
#include "engine/math/RandomSource.h"

namespace topfloor {

std::uint64_t RandomSource::NextBits() {
    // A counter, scrambled. The standard distributions would do, but they differ from one library to the next.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

double RandomSource::NextDouble() {
    // 53 bits fit a double exactly, and the largest result is one step below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float RandomSource::Value() {
    // 24 bits fit a float exactly; dividing by their maximum lets 1 occur.
    return static_cast<float>(NextBits() >> 40) / 0xffffff;
}

int RandomSource::Range(int min, int max) {
    // Subtracting as double avoids int overflow for wide ranges.
    const double span = static_cast<double>(max) - min;
    // For 3 to 6, a draw of 0.5 gives 3 + 1 = 4.
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * span));
}

float RandomSource::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height spreads points evenly.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomSource::Rotation() {
    const Quat aim = LookRotation(OnUnitSphere());
    // The roll about +z acts first, then the aim carries +z to the random direction.
    return aim * AngleAxis(Range(0.f, 360.f), axis::forward);
}

} // namespace topfloor
