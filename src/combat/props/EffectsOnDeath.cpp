/*
 * Spawns a copy of the template at the body's position and plays it. The shift is added in world
 * axes, so it does not turn with the body.
 */
#include "combat/props/EffectsOnDeath.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Objects.h"

namespace topfloor {

void EffectsOnDeath::Describe(Fields<EffectsOnDeath>& fields) {
    fields.Add("effectShift", &EffectsOnDeath::effectShift);
    fields.Require("deathEffectTemplate", &EffectsOnDeath::deathEffectTemplate);
}

void EffectsOnDeath::OnDeath() {
    const Ref<ParticleSystem> effect =
        Instantiate(deathEffectTemplate, Placement{GetTransform().Position() + effectShift});
    effect->Play();
}

} // namespace topfloor
