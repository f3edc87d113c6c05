#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"

namespace topfloor {

/// A stream of random numbers that depends on its seed alone, whatever the platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    /// In 0..1, never 1.
    double NextDouble();
    /// In 0..1, both ends possible.
    float Value();
    /// From `min` up to but without `max`; `min` when they are equal.
    int Range(int min, int max);
    /// Between the two, both ends possible.
    float Range(float min, float max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::uint64_t state;
};

} // namespace topfloor
