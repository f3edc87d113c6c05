#include "ai/EnemyRagdoll.h"

namespace topfloor {

void EnemyRagdoll::Describe(Fields<EnemyRagdoll>& fields) {
    fields.Require("rootBoneRB", &EnemyRagdoll::rootBoneRB);
    fields.Require("hitBoneRB", &EnemyRagdoll::hitBoneRB);
}

} // namespace topfloor
