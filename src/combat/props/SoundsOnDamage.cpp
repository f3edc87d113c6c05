/*
 * Plays one sound at the body's position on damage and another on death; both are described
 * fields, so the enemy sounds are merely defaults.
 */
#include "combat/props/SoundsOnDamage.h"

#include "economy/AudioManager.h"

namespace topfloor {

void SoundsOnDamage::Describe(Fields<SoundsOnDamage>& fields) {
    fields.Add("onHit", &SoundsOnDamage::onHit);
    fields.Add("onDeath", &SoundsOnDamage::onDeath);
}

void SoundsOnDamage::OnDamage() {
    AudioManager::PlayAtPosition(onHit, GetTransform().Position(), false);
}

void SoundsOnDamage::OnDeath() {
    AudioManager::PlayAtPosition(onDeath, GetTransform().Position(), false);
}

} // namespace topfloor
