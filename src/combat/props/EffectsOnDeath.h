#pragma once

#include "combat/props/DamageReaction.h"

namespace topfloor {

class ParticleSystem;

/// Leaves a burst where the body died.
class EffectsOnDeath : public DamageReaction {
public:
    static void Describe(Fields<EffectsOnDeath>& fields);

private:
    void OnDeath() override;

    Vec3 effectShift{0};
    Ref<ParticleSystem> deathEffectTemplate;
};

} // namespace topfloor
