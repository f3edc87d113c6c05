/*
 * Subscribes to the hit points on the first frame, or throws if there are none. A derived class
 * that overrides Start must call this one, or it hears nothing.
 */
#include "combat/props/DamageReaction.h"

#include "combat/Damageable.h"

namespace topfloor {

void DamageReaction::Start() {
    damageable = GetComponent<Damageable>();
    if (!damageable) throw std::logic_error("a reaction to damage needs hit points (Damageable) on its object");
    damageable->EventDamage += {this, &DamageReaction::HeardDamage};
    damageable->EventDeath += {this, &DamageReaction::HeardDeath};
}

} // namespace topfloor
