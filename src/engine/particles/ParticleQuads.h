#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace topfloor {

class ParticleSystem;

/// The particles of a system as squares that face the camera, in world space, ready to be drawn as one mesh.
///
/// Squares are ordered from the farthest to the nearest, so that see-through ones blend correctly, and wind
/// clockwise as the camera sees them.
struct ParticleQuads {
    /// Replaces what it held with the system's live particles, as seen by a camera at `eye` whose screen's right and
    /// up point along `right` and `up`.
    void Build(const ParticleSystem& system, Vec3 eye, Vec3 right, Vec3 up) {
        Clear();
        Append(system, eye, right, up);
    }
    /// The same, after what it holds: systems that share a look are drawn together, each one's squares in order.
    void Append(const ParticleSystem& system, Vec3 eye, Vec3 right, Vec3 up);
    void Clear();

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

} // namespace topfloor
