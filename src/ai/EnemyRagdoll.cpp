/*
 * Collects the bones at start, freezes them and waits for the death event, which turns the body
 * limp in one call. What must come later, hiding the body and dropping the weapon, is left to
 * timers of 0.1, 0.2 and 0.3 seconds. A missing animator, capsule or weapon is skipped, while the
 * root bone is required.
 */
#include "ai/EnemyRagdoll.h"

#include "combat/Damageable.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

void EnemyRagdoll::Describe(Fields<EnemyRagdoll>& fields) {
    fields.Require("rootBoneRB", &EnemyRagdoll::rootBoneRB);
    fields.Require("hitBoneRB", &EnemyRagdoll::hitBoneRB);
    fields.Add("weaponRB", &EnemyRagdoll::weaponRB);
    fields.Add("noBody", &EnemyRagdoll::noBody);
}

void EnemyRagdoll::Start() {
    animator = GetComponent<Animator>();
    rb = GetComponent<Rigidbody>();
    const SceneObject& root = rootBoneRB->GetObject();
    allMyBonesRB = root.GetComponentsInChildren<Rigidbody>(Search::All);
    allMyBonesC = root.GetComponentsInChildren<Collider>(Search::All);
    FreezeRagdoll(true);
    if (weaponRB) weaponCollider = weaponRB->GetComponent<Collider>();
    myCollider = GetComponent<Collider>();
    GetComponent<Damageable>()->EventDeath += {this, &EnemyRagdoll::OnDeath};
}

void EnemyRagdoll::FreezeRagdoll(bool freeze) {
    for (const Ref<Rigidbody>& bone : allMyBonesRB) {
        if (!bone) continue;
        bone->SetKinematic(freeze);
        bone->SetDetectCollisions(!freeze);
    }
    for (const Ref<Collider>& bone : allMyBonesC) {
        if (bone) bone->SetEnabled(!freeze);
    }
}

void EnemyRagdoll::EnableRagdoll(Vec3 impulse) {
    if (noBody) SingletonTimer::AddTimer(0.1f, {this, &EnemyRagdoll::HideBody});
    // The bones must stop being kinematic and the animator must let go of them, or the velocity
    // given to the root below would not throw the body.
    FreezeRagdoll(false);
    if (animator) animator->SetEnabled(false);
    if (myCollider) myCollider->SetEnabled(false);
    if (rb) {
        rb->SetKinematic(true);
        rb->SetVelocity(Vec3(0));
        rb->SetAngularVelocity(Vec3(0));
    }
    for (const Ref<Rigidbody>& bone : allMyBonesRB) {
        if (bone) bone->WakeUp();
    }
    rootBoneRB->SetVelocity(impulse);
    KillTweens(GetTransform());
    if (weaponRB) {
        // The weapon is let go first, and its collider is switched on 0.1 seconds later.
        SingletonTimer::AddTimer(0.2f, {this, &EnemyRagdoll::DropWeapon});
        SingletonTimer::AddTimer(0.3f, {this, &EnemyRagdoll::ArmWeapon});
    }
}

void EnemyRagdoll::HideBody() {
    GetTransform().SetLocalScale(Vec3(0));
}

void EnemyRagdoll::DropWeapon() {
    weaponRB->GetTransform().SetParent(nullptr);
    weaponRB->SetKinematic(false);
    // Twice the root's velocity on top of its own makes the weapon outrun the body: at rest beside
    // a root moving at 3, it leaves at 6.
    weaponRB->SetVelocity(weaponRB->Velocity() + 2.0f * rootBoneRB->Velocity());
}

void EnemyRagdoll::ArmWeapon() {
    if (weaponCollider) weaponCollider->SetEnabled(true);
}

} // namespace topfloor
