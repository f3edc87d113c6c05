#pragma once

#include <vector>

#include "engine/core/Service.h"

namespace topfloor {

class ParticleSystem;

/// The particle systems that are enabled, moved on each frame in Phase::Effects in the order they were enabled.
class ParticleWorld : public Service {
public:
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    const std::vector<ParticleSystem*>& Systems() const { return systems; }

private:
    void Step(Phase phase) override;

    std::vector<ParticleSystem*> systems;
};

} // namespace topfloor
