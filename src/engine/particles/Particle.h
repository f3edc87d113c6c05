#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace topfloor {

/// One live particle. Its position and velocity are in its system's simulation space.
struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    /// About the direction of view, in degrees, and its change per second.
    float rotation = 0;
    float angularVelocity = 0;
    float startSize = 1;
    /// The start size through the size over lifetime.
    float size = 1;
    Color startColor{};
    /// The start colour through the colour over lifetime.
    Color color{};
    float startLifetime = 1;
    /// Seconds left; it dies at 0.
    float remainingLifetime = 1;

    /// How far through its life it is, from 0 to 1.
    float Age() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

} // namespace topfloor
