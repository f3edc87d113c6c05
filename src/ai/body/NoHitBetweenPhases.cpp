/*
 * Refuses hits while the enemy's current state is its phase reaction, and until a timer refilled
 * during that reaction has run down.
 */
#include "ai/body/NoHitBetweenPhases.h"

#include "ai/EnemyFSM.h"

namespace topfloor {

void NoHitBetweenPhases::Describe(Fields<NoHitBetweenPhases>& fields) {
    fields.Add("additionalImmuneTime", &NoHitBetweenPhases::additionalImmuneTime);
}

void NoHitBetweenPhases::Start() {
    enemyFSM = GetComponent<EnemyFSM>();
}

bool NoHitBetweenPhases::ReactionIsCurrent() const {
    return enemyFSM && enemyFSM->Current().As<BossPhasesModFSM>().IsSet();
}

void NoHitBetweenPhases::Update() {
    if (ReactionIsCurrent()) {
        immuneTimer = additionalImmuneTime;
    } else {
        immuneTimer -= Time::Delta();
    }
}

bool NoHitBetweenPhases::CanBeHit(Vec3) {
    // Asked directly as well, because a reaction may have begun since `Update` last filled the
    // timer.
    if (ReactionIsCurrent()) return false;
    return immuneTimer < 0.01f;
}

} // namespace topfloor
