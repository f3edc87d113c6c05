#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/particles/ParticleDrawing.h"

namespace topfloor {

class ParticleSystem;

/// The particle systems that are enabled. Each frame, in Phase::Effects, it moves them on in the order they were
/// enabled, and then hands them to the frame's drawing if there is any.
class ParticleWorld : public Service {
public:
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    const std::vector<ParticleSystem*>& Systems() const { return systems; }

private:
    void Step(Phase phase) override;

    std::vector<ParticleSystem*> systems;
    ParticleDrawing drawing;
};

} // namespace topfloor
