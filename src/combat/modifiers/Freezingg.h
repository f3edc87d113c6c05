#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Material;
class ParticleSystem;

/// The frozen look: a blue silhouette laid over the agent's body, with a burst of frost.
class Freezingg : public Behaviour {
public:
    static void Describe(Fields<Freezingg>& fields);

    /// Lays the silhouette on the body and plays the frost.
    void Activate();
    bool Appeared() const { return appeared; }

private:
    Routine Appear();

    Ref<Material> bluesilhuette;
    Ref<ParticleSystem> effect;
    bool appeared = false;
    float shift = 0;
};

} // namespace topfloor
