/*
 * Copies the spray's live particles into a buffer each physics step and tests a sphere around each
 * of them for the agent. Without a connector or an agent the step is skipped.
 */
#include "ai/body/ParticlesOverlap.h"

#include "combat/player/Character.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void ParticlesOverlap::Describe(Fields<ParticlesOverlap>& fields) {
    fields.Add("particlesPoolSize", &ParticlesOverlap::particlesPoolSize);
    fields.Add("radius", &ParticlesOverlap::radius);
    fields.Add("layerMask", &ParticlesOverlap::layerMask);
    fields.Require("particleSystem", &ParticlesOverlap::particleSystem);
}

void ParticlesOverlap::Awake() {
    particles.resize(static_cast<std::size_t>(std::max(particlesPoolSize, 0)));
}

void ParticlesOverlap::FixedUpdate() {
    if (!GameConnector::instance || !GameConnector::Player()) return;
    // Objects are compared by address, so a collider that sits on another object, even a child of
    // the agent, does not count.
    const SceneObject& player = GameConnector::Player()->GetObject();
    const int count = particleSystem->GetParticles(particles);
    // Only the first `count` entries are read; those after them may be left from an earlier step.
    // Three particles touching the agent in one step raise the event three times.
    for (int i = 0; i < count; ++i) {
        const Vec3 position = particleSystem->WorldPosition(particles[static_cast<std::size_t>(i)]);
        const std::vector<Ref<Collider>> touched = Physics::OverlapSphere(position, radius);
        // Only the first collider found counts, as one slot of results would hold.
        if (!touched.empty() && touched.front() && &touched.front()->GetObject() == &player) EventHit();
    }
}

} // namespace topfloor
