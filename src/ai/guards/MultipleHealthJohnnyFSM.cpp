#include "ai/guards/MultipleHealthJohnnyFSM.h"

#include "combat/Damageable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

void MultipleHealthJohnnyFSM::Start() {
    JohnnyFSM::Start();
    phases = GetComponent<BossPhasesModFSM>();
    // Runs after the registry's damage event, which the enemy's start subscribed first.
    damageable->EventDamage += {this, &MultipleHealthJohnnyFSM::OnDamage};
}

void MultipleHealthJohnnyFSM::OnDamage(float, Vec3 hitImpulse) {
    SwitchCurrent(*phases);
    phases->Hit(hitImpulse);
    hitPosition = GetTransform().Position();
}

void MultipleHealthJohnnyFSM::Cycle(float delta) {
    if (current != phases) {
        JohnnyFSM::Cycle(delta);
        return;
    }
    if (phases->isFinished()) {
        shooting->ResetFieldOfView();
        SwitchCurrent(*hearing);
        hearing->Hear(hitPosition);
    } else {
        phases->Act(delta);
    }
}

void MultipleHealthJohnnyFSM::HearGuranteed(Vec3 hearPos) {
    if (current == phases) return;
    JohnnyFSM::HearGuranteed(hearPos);
}

void MultipleHealthJohnnyFSM::Alert(Vec3 noisePos) {
    if (current == phases) return;
    JohnnyFSM::Alert(noisePos);
}

void HeavyJohnnyFSM::Describe(Fields<HeavyJohnnyFSM>& fields) {
    fields.Inherit<DataAggregator>();
    fields.Add("hat", &HeavyJohnnyFSM::hat);
}

void HeavyJohnnyFSM::Start() {
    MultipleHealthJohnnyFSM::Start();
    if (hat) hatCollider = hat->GetComponent<Collider>();
}

void HeavyJohnnyFSM::OnDamage(float damage, Vec3 hitImpulse) {
    MultipleHealthJohnnyFSM::OnDamage(damage, hitImpulse);
    if (hatKicked || !hat) return;
    hatKicked = true;
    hat->GetTransform().SetParent(nullptr);
    hat->SetKinematic(false);
    hat->SetDetectCollisions(true);
    hat->AddForce(hitImpulse, ForceMode::Impulse);
    if (hatCollider) hatCollider->SetEnabled(false);
    SingletonTimer::AddTimer(hatColliderDelay, {this, &HeavyJohnnyFSM::HatColliderOn});
    SingletonTimer::AddTimer(hatColliderTime, {this, &HeavyJohnnyFSM::HatColliderOff});
}

void HeavyJohnnyFSM::HatColliderOn() {
    if (hatCollider) hatCollider->SetEnabled(true);
}

void HeavyJohnnyFSM::HatColliderOff() {
    if (hatCollider) hatCollider->SetEnabled(false);
}

} // namespace topfloor
