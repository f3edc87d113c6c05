/*
 * Turns a system's particles into vertex, colour and index lists, with four vertices and six
 * indices to a particle. Append sorts the particles by distance from the eye and adds their
 * squares after those already held; it does not sort across calls. Indices count from the vertices
 * already there, so Clear must empty the lists together.
 */
#include "engine/particles/ParticleQuads.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"

namespace topfloor {

void ParticleQuads::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

void ParticleQuads::Append(const ParticleSystem& system, Vec3 eye, Vec3 right, Vec3 up) {
    struct Placed {
        Vec3 center;
        float distance;
        const Particle* particle;
    };
    std::vector<Placed> placed;
    placed.reserve(system.Particles().size());
    for (const Particle& particle : system.Particles()) {
        const Vec3 center = system.WorldPosition(particle);
        // Squared distances sort the same as true ones and need no root.
        placed.push_back({center, SquaredLength(center - eye), &particle});
    }
    // Stable, so that particles at one distance keep their order from frame to frame.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.distance > b.distance; });

    constexpr Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const Placed& each : placed) {
        const Particle& particle = *each.particle;
        const float half = particle.size / 2;
        const float turn = Radians(particle.rotation);
        const float cosine = std::cos(turn);
        const float sine = std::sin(turn);
        const int first = static_cast<int>(vertices.size());
        // At 90 degrees the top left corner (-1, 1) turns to (1, 1), the top right.
        for (const Vec2& corner : corners) {
            // Turned clockwise on the screen, as rotations about the view direction are in a left-handed space.
            const Vec2 turned{corner.x * cosine + corner.y * sine, corner.y * cosine - corner.x * sine};
            vertices.push_back(each.center + (right * turned.x + up * turned.y) * half);
            // Taken from the unturned corner, so the image turns with its square.
            uvs.push_back((corner + Vec2(1, 1)) / 2.f);
            colors.push_back(particle.color);
        }
        // The second square starts at vertex 4 and gets 4, 5, 6 and 4, 6, 7.
        for (const int index : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + index);
    }
}

} // namespace topfloor
