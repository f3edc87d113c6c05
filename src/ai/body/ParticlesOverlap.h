#pragma once

#include <vector>

#include "engine/particles/Particle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class ParticleSystem;

/// Tells when the particles of a spray touch the agent: each physics step, every live particle tests a small sphere
/// around itself, and each one that touches the agent raises `EventHit`.
class ParticlesOverlap : public Behaviour {
public:
    static void Describe(Fields<ParticlesOverlap>& fields);

    Event<> EventHit;

private:
    void Awake() override;
    void FixedUpdate() override;

    int particlesPoolSize = 30;
    float radius = 0.3f;
    /// Kept for content; the test looks at every layer.
    LayerMask layerMask;
    Ref<ParticleSystem> particleSystem;
    std::vector<Particle> particles;
};

} // namespace topfloor
