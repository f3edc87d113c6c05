/*
 * Adds the particle system to the class registry passed in.
 */
#include "engine/Register.h"

#include "engine/particles/ParticleSystem.h"

namespace topfloor {

void RegisterParticles(ClassRegistry& classes) {
    classes.Add<ParticleSystem>();
}

} // namespace topfloor
