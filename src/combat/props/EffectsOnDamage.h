#pragma once

#include "combat/props/DamageReaction.h"

namespace topfloor {

class ParticleSystem;

/// Plays an effect on the body at each hit; at death it plays once more and stays where the body fell.
class EffectsOnDamage : public DamageReaction {
public:
    static void Describe(Fields<EffectsOnDamage>& fields);

private:
    void OnDamage() override;
    void OnDeath() override;

    Ref<ParticleSystem> damageEffect;
};

} // namespace topfloor
