#include "combat/props/EffectsOnDamage.h"

#include "engine/particles/ParticleSystem.h"

namespace topfloor {

namespace {

/// The death burst sprays back and up, whichever way the body fell.
constexpr Vec3 deathBurstAngles{-167.637f, 110, -157};

} // namespace

void EffectsOnDamage::Describe(Fields<EffectsOnDamage>& fields) {
    fields.Require("damageEffect", &EffectsOnDamage::damageEffect);
}

void EffectsOnDamage::OnDamage() {
    if (IsEnabled()) damageEffect->Play();
}

void EffectsOnDamage::OnDeath() {
    if (!IsEnabled()) return;
    damageEffect->Play();
    Transform& effect = damageEffect->GetTransform();
    effect.SetParent(nullptr);
    effect.SetEulerAngles(deathBurstAngles);
    effect.SetLocalScale(1);
}

} // namespace topfloor
