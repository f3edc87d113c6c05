#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Material;
class ParticleSystem;

/// A band of light that sweeps once up the agent's body when armour is put on. The armour pickup places it over the
/// agent and starts it; it lives about half a second.
class ArmorGlowScript : public Behaviour {
public:
    static void Describe(Fields<ArmorGlowScript>& fields);

    /// Lays the glow over the agent's body and starts the sweep.
    void Activate();

private:
    void Update() override;
    Routine Appear();

    Ref<Material> armsilhuette;
    Ref<ParticleSystem> effect;
    bool appeared = false;
    float shift = 0;
};

} // namespace topfloor
