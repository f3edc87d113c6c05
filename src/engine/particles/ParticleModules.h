#pragma once

#include <vector>

#include "engine/fields/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/RandomSource.h"

namespace topfloor {

/// A number drawn afresh for each particle between two bounds: `0.5`, or `[0.3, 0.6]`.
struct Between {
    float min = 0;
    float max = 0;

    float Pick(RandomSource& random) const { return min == max ? min : random.Range(min, max); }
};

void ReadPlain(const Node& node, Between& value);

/// A number of particles let out at once, at a moment of each cycle.
struct ParticleBurst {
    static void Describe(Fields<ParticleBurst>& fields);

    /// Seconds into the cycle.
    float time = 0;
    Between count{30, 30};
    /// How often it repeats within a cycle; 0 repeats it until the cycle ends.
    int cycles = 1;
    float interval = 0.01f;
    /// The chance in 0..1 that a repeat lets anything out at all.
    float probability = 1;
};

/// How many particles start, steadily and in bursts.
struct ParticleEmission {
    static void Describe(Fields<ParticleEmission>& fields);

    bool enabled = true;
    /// Particles a second, while the system plays.
    float rate = 10;
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType { Point, Sphere, Hemisphere, Cone, Box, Circle };

/// Where particles start, and which way they head, in the system's own space: a cone opens along +z, a circle lies
/// in the xy plane.
struct ParticleShape {
    static void Describe(Fields<ParticleShape>& fields);

    struct Start {
        Vec3 position{};
        /// Of length 1.
        Vec3 direction{0, 0, 1};
    };

    Start Pick(RandomSource& random) const;

    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1;
    /// The cone's half opening, in degrees.
    float angle = 25;
    Vec3 boxSize{1, 1, 1};
    /// Particles head anywhere, wherever they start.
    bool randomDirection = false;
    /// Where the shape sits in the system's space, so that an effect can play away from the object it is put on.
    Vec3 position{};
};

} // namespace topfloor
