#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class MeshRenderer;
class ParticleSystem;

/// A key on the floor: it spins and blinks until the agent walks into it, and then goes with the agent.
class KeyPickup : public Behaviour {
public:
    static void Describe(Fields<KeyPickup>& fields);

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    float rotationSpeed = 80;
    Ref<ParticleSystem> pickupAnim;
    Ref<ParticleSystem> keyGlow;
    Ref<MeshRenderer> mr;
    float ang = 0;
};

} // namespace topfloor
