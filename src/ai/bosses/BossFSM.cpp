/*
 * Runs an ordinary boss as a state machine over four modules: moving, shooting, hearing and the
 * hit reaction. `StartFight` opens the cycle, and damage events break into it from outside by
 * making the reaction current. When the reaction is finished, the boss goes back to moving.
 */
#include "ai/bosses/BossFSM.h"

#include <algorithm>

#include "ai/movement/PatrolModFSM.h"
#include "ai/senses/TargetingModFSM.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void BossFSM::Describe(Fields<BossFSM>& fields) {
    fields.Inherit<BossBaseFSM>();
    fields.Add("phasesType", &BossFSM::phasesType);
    fields.Add("patrolPointsGroups", &BossFSM::patrolPointsGroups);
}

void BossFSM::Start() {
    EnemyFSM::Start();
    _phases = GetComponent<BossPhasesModFSM>();
    // Null when the boss moves by some other module; the route changes are then skipped.
    patrol = dynamic_cast<PatrolModFSM*>(moving.Get());
    // After the registry's damage event, which the enemy's start subscribed first.
    damageable->EventDamage += {this, &BossFSM::OnDamage};
    damageable->EventDeath += {this, &BossFSM::OnDamage};
}

void BossFSM::OnDamage(float, Vec3 hitImpulse) {
    ReelFromHit(_phases, hitImpulse);
}

void BossFSM::StartFight() {
    active = true;
    if (phasesType == PhasesType::Patrol && patrol) GiveRoute(*patrol, patrolPointsGroups, currentPatrolPointsGroup);
}

void BossFSM::Cycle(float delta) {
    if (!active) return;
    // While this is set no module acts, so a reaction under way waits too.
    if (bossLook) {
        FacePlayer();
        return;
    }
    const bool seen = targeting && targeting->HasTarget();
    if (current && current == _phases) {
        if (_phases->isFinished()) {
            if (phasesType == PhasesType::Patrol && patrol) {
                // With three routes the fight starts on 0, the first two finished reactions lead
                // to 1 and 2, and later ones stay on 2. The route is given before moving becomes
                // current again.
                ++currentPatrolPointsGroup;
                GiveRoute(*patrol, patrolPointsGroups, currentPatrolPointsGroup);
            }
            SwitchCurrent(*moving);
        } else {
            _phases->Act(delta);
        }
    } else if (current && current == moving) {
        MoveUntilSeen(seen, delta);
    } else if (current && current == shooting) {
        if (seen) {
            shooting->Act(delta);
        } else {
            SwitchCurrent(*hearing);
            // The search gets the agent's position at the moment sight was lost, once it is the
            // current state.
            HearThePlayer();
        }
    } else if (current && current == hearing) {
        SearchUntilSeen(seen, delta);
    }
}

} // namespace topfloor
