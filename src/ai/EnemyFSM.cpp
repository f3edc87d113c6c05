#include "ai/EnemyFSM.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyRagdoll.h"
#include "ai/senses/HearAlertMarkerModFSM.h"
#include "ai/senses/TargetingModFSM.h"
#include "combat/Damageable.h"

namespace topfloor {

void MasterFSM::SwitchCurrent(ModuleFSM& newCurrent) {
    if (current) {
        current->Interrupt();
        current->active = false;
    }
    current = &newCurrent;
    newCurrent.active = true;
}

// Subscribed on every enable and never removed. For an enemy of the level these run before anything subscribed at
// its start, so the registry hears of a death only after the master and its modules are off.
void MasterFSM::OnEnable() {
    if (const Ref<Damageable> hitPoints = GetComponent<Damageable>()) {
        hitPoints->EventDeath += {this, &MasterFSM::SwitchOff};
    }
}

void ModuleFSM::OnEnable() {
    if (const Ref<Damageable> hitPoints = GetComponent<Damageable>()) {
        hitPoints->EventDeath += {this, &ModuleFSM::OnDeath};
    }
}

void ModuleFSM::OnDeath(float, Vec3) {
    Disable();
    SetEnabled(false);
}

Ref<Transform> EnemyFSM::HitBone() const {
    return ragdoll->HitBone();
}

void EnemyFSM::GetHit(float damage, Vec3 killImpulse) {
    damageable->DoDamage(damage, -killImpulse, killImpulse);
}

void EnemyFSM::Awake() {
    targeting = GetComponent<TargetingModFSM>();
}

void EnemyFSM::Start() {
    ReadGoogleDocConfig();
    SetupAllDataUsers();
    moving = GetComponent<MovementModFSM>();
    hearing = GetComponent<HearAlertMarkerModFSM>();
    shooting = GetComponent<ShootingModFSM>();
    damageable = GetComponent<Damageable>();
    ragdoll = GetComponent<EnemyRagdoll>();
    SwitchCurrent(*moving);
    damageable->EventDamage += {this, &EnemyFSM::OnDamaged};
    damageable->EventDeath += {this, &EnemyFSM::OnDied};
}

void EnemyFSM::Alert(Vec3 noisePos) {
    // An enemy that cannot hear, such as one that only walks its round, takes no part in the alarm.
    if (!hearing) return;
    if (current && current == shooting) return;
    if (current != hearing) SwitchCurrent(*hearing);
    hearing->Alert(noisePos, false);
}

void EnemyFSM::OnDamaged(float, Vec3) {
    if (EnemyCollection::instance) EnemyCollection::instance->RaiseDamageEvent(*this);
}

void EnemyFSM::OnDied(float, Vec3) {
    if (EnemyCollection::instance) EnemyCollection::instance->RaiseKillEvent(*this);
    eventDeath(*this);
}

} // namespace topfloor
