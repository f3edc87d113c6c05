#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// The body of an enemy: where weapons aim, and the root of its skeleton.
class EnemyRagdoll : public Behaviour {
public:
    static void Describe(Fields<EnemyRagdoll>& fields);

    /// The bone that weapons and auto-aim aim at.
    Ref<Transform> HitBone() const { return &hitBoneRB->GetTransform(); }
    Ref<Transform> RootBone() const { return &rootBoneRB->GetTransform(); }

private:
    Ref<Rigidbody> rootBoneRB;
    Ref<Rigidbody> hitBoneRB;
};

} // namespace topfloor
