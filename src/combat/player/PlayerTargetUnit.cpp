/*
 * Stands between the unit registry and the agent's components: hits are passed on to the health,
 * and the health's death and revival come back as changes to the registry. Awake makes these
 * links, so until it has run a hit is dropped and no death is heard.
 */
#include "combat/player/PlayerTargetUnit.h"

#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/physics/Rigidbody.h"

namespace topfloor {

void PlayerTargetUnit::Describe(Fields<PlayerTargetUnit>& fields) {
    fields.Add("hitBoneRB", &PlayerTargetUnit::hitBoneRB);
    fields.Add("role", &PlayerTargetUnit::role);
}

void PlayerTargetUnit::Awake() {
    character = GetComponent<Character>();
    playerStatsHandler = GetComponent<PlayerStatsHandler>();
    if (!playerStatsHandler) return;
    playerStatsHandler->EventDeath += {this, &PlayerTargetUnit::OnDied};
    playerStatsHandler->EventRevive += {this, &PlayerTargetUnit::OnRevived};
}

Vec3 PlayerTargetUnit::Velocity() const {
    return character ? character->Velocity() : Vec3(0);
}

// Falls back to the unit's own transform, so the result is set even when no bone was assigned.
Ref<Transform> PlayerTargetUnit::HitBone() const {
    if (hitBoneRB) return &hitBoneRB->GetTransform();
    return &GetTransform();
}

void PlayerTargetUnit::GetHit(float damage, Vec3 killImpulse) {
    if (playerStatsHandler) playerStatsHandler->GetHit(damage, killImpulse);
}

void PlayerTargetUnit::DisableTargeting() {
    if (UnitsManager::instance) UnitsManager::instance->RemoveUnit(*this);
}

void PlayerTargetUnit::OnDied() {
    // The registry hears this too, and lets the agent go.
    eventDeath(*this);
}

// Death took the unit off the registry, so without this step a revived agent would stay unknown to
// it.
void PlayerTargetUnit::OnRevived() {
    if (UnitsManager::instance) UnitsManager::instance->AddUnit(*this);
}

} // namespace topfloor
