/*
 * Ties field names to the particle settings and picks where a particle starts. ReadPlain turns a
 * pair of numbers into a Between. Pick draws a position and a unit direction from the shape in the
 * system's own space, and ParticleSystem::Emit carries them into the world where needed.
 */
#include "engine/particles/ParticleModules.h"

#include <cmath>

namespace topfloor {

// Equal bounds pass, and make Between::Pick return the number without a draw; [0.6, 0.3] is
// reported through Fail.
void ReadPlain(const Node& node, Between& value) {
    const Vec2 bounds = ReadAs<Vec2>(node);
    if (bounds.x > bounds.y) node.Fail("expected the smaller bound first");
    value = {bounds.x, bounds.y};
}

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::time);
    fields.Add("count", &ParticleBurst::count);
    fields.Add("cycles", &ParticleBurst::cycles);
    fields.Add("interval", &ParticleBurst::interval);
    fields.Add("probability", &ParticleBurst::probability);
}

void ParticleEmission::Describe(Fields<ParticleEmission>& fields) {
    fields.Add("enabled", &ParticleEmission::enabled);
    fields.Add("rate", &ParticleEmission::rate);
    fields.Add("bursts", &ParticleEmission::bursts);
}

void ParticleShape::Describe(Fields<ParticleShape>& fields) {
    fields.Add("type", &ParticleShape::type);
    fields.Add("radius", &ParticleShape::radius);
    fields.Add("angle", &ParticleShape::angle);
    fields.Add("boxSize", &ParticleShape::boxSize);
    fields.Add("randomDirection", &ParticleShape::randomDirection);
    fields.Add("position", &ParticleShape::position);
}

ParticleShape::Start ParticleShape::Pick(RandomSource& random) const {
    Start start;
    switch (type) {
        case ParticleShapeType::Point: break;
        case ParticleShapeType::Sphere:
        case ParticleShapeType::Hemisphere: {
            const Vec3 direction = random.OnUnitSphere();
            start.direction = type == ParticleShapeType::Hemisphere && direction.z < 0 ? -direction : direction;
            // The cube root spreads the starts evenly through the volume: half the radius holds an
            // eighth of it, and a draw of 0.125 gives just that half.
            start.position = start.direction * (radius * std::cbrt(random.Value()));
            break;
        }
        case ParticleShapeType::Cone: {
            // The further out a particle starts on the base, the more it leans outwards, up to the cone's angle.
            const Vec2 onBase = random.InsideUnitCircle();
            start.position = Vec3(onBase * radius, 0);
            // With an angle of 45, a start on the rim heads 45 degrees off +z, and one halfway out
            // about 27.
            start.direction = Normalized(Vec3(onBase * std::tan(Radians(angle)), 1));
            break;
        }
        case ParticleShapeType::Box: {
            // Separate statements fix the order of the draws, which C++ leaves open for the
            // arguments of one call.
            const float x = random.Range(-0.5f, 0.5f);
            const float y = random.Range(-0.5f, 0.5f);
            const float z = random.Range(-0.5f, 0.5f);
            start.position = Vec3(x, y, z) * boxSize;
            break;
        }
        case ParticleShapeType::Circle: {
            const Vec2 onDisc = random.InsideUnitCircle();
            start.position = Vec3(onDisc * radius, 0);
            // The centre has no outward direction to normalise, so +x stands in.
            start.direction = Length(onDisc) > tinyLength ? Normalized(Vec3(onDisc, 0)) : Vec3(1, 0, 0);
            break;
        }
    }
    if (randomDirection) start.direction = random.OnUnitSphere();
    start.position += position;
    return start;
}

} // namespace topfloor
