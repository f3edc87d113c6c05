#include "engine/particles/ParticleWorld.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"

namespace topfloor {

void ParticleWorld::Add(ParticleSystem& system) {
    systems.push_back(&system);
}

void ParticleWorld::Remove(ParticleSystem& system) {
    std::erase(systems, &system);
}

void ParticleWorld::Step(Phase phase) {
    if (phase != Phase::Effects) return;
    // A stop action may disable a system, and so take it off the list, while the list is walked.
    const std::vector<ParticleSystem*> due = systems;
    for (ParticleSystem* system : due) {
        if (system->registered) system->Advance(system->FrameSeconds());
    }
    drawing.Draw(systems);
}

} // namespace topfloor
