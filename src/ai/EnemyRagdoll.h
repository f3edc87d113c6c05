#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Animator;
class Collider;

/// The body of an enemy: where weapons aim, and the bones that go limp at death.
///
/// From its start to the enemy's death every bone below the root is kinematic, without contacts, its colliders off,
/// so that the animator poses it and only the capsule of the object meets the world. The killing hit frees the bones,
/// turns the animator and the capsule off, and throws the body by the hit's impulse; a carried weapon falls free.
class EnemyRagdoll : public Behaviour {
public:
    static void Describe(Fields<EnemyRagdoll>& fields);

    /// The bone that weapons and auto-aim aim at.
    Ref<Transform> HitBone() const { return &hitBoneRB->GetTransform(); }
    Ref<Transform> RootBone() const { return &rootBoneRB->GetTransform(); }

    /// Frozen bones are kinematic and meet nothing; free ones fall as physics has them.
    void FreezeRagdoll(bool freeze);
    /// Frees the body and sends the root bone off at `impulse`.
    void EnableRagdoll(Vec3 impulse);

private:
    void Start() override;
    void OnDeath(float, Vec3 impulse) { EnableRagdoll(impulse); }
    void HideBody();
    void DropWeapon();
    void ArmWeapon();

    Ref<Rigidbody> rootBoneRB;
    Ref<Rigidbody> hitBoneRB;
    Ref<Rigidbody> weaponRB;
    bool noBody = false;

    Ref<Animator> animator;
    Ref<Rigidbody> rb;
    Ref<Collider> myCollider;
    Ref<Collider> weaponCollider;
    std::vector<Ref<Rigidbody>> allMyBonesRB;
    std::vector<Ref<Collider>> allMyBonesC;
};

} // namespace topfloor
