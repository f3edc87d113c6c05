#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class ParticleSystem;

/// Rides on the agent while an extra life is in hand: it hears the death after the level end has, keeps the level
/// going, and revives the agent where the level started.
class ExtraLifePerkBehaviour : public Behaviour {
public:
    static void Describe(Fields<ExtraLifePerkBehaviour>& fields);

    /// Arms the extra life: from now on the next death is survived.
    void Setup(const Ref<ParticleSystem>& effect, float effectDelay, float wakeUpDelay);
    /// Spends the extra life, if it is still armed.
    void OnDeath();

    Ref<ParticleSystem> effectOnDeath;
    float effectDelay = 0;
    float wakeUpDelay = 0;
    Vec3 startPos{0};
    /// Where the burst goes, from the body's root bone.
    Vec3 effectShift{0.5f, 2, 0};

private:
    void PlayEffect();
    void WakeUp();
    void RestoreCamera();

    float savedSmoothSpeed = 0;
};

} // namespace topfloor
