/*
 * Runs the boss as one current module at a time: patrol, stream, search or hit reaction. OnDamage
 * hands over to the reaction from outside the frame loop, and Cycle steps it until it finishes,
 * then returns to the patrol, with a new route when the phases type is Patrol. Cycle does nothing
 * until StartFight sets the active flag.
 */
#include "ai/bosses/BossStreamFSM.h"

#include <algorithm>

#include "ai/movement/PatrolModFSM.h"
#include "ai/senses/TargetingModFSM.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/trails/BossToxicTrail.h"
#include "flow/levels/GameConnector.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

void BossStreamFSM::Describe(Fields<BossStreamFSM>& fields) {
    fields.Inherit<BossBaseFSM>();
    fields.Add("phasesType", &BossStreamFSM::phasesType);
    fields.Add("patrolPointsGroups", &BossStreamFSM::patrolPointsGroups);
    fields.Add("trail", &BossStreamFSM::trail);
}

void BossStreamFSM::Start() {
    EnemyFSM::Start();
    _phases = GetComponent<BossPhasesModFSM>();
    // After the registry's damage event, which the enemy's start subscribed first.
    damageable->EventDamage += {this, &BossStreamFSM::OnDamage};
    damageable->EventDeath += {this, &BossStreamFSM::OnDamage};
    // The body has settled on the floor by then.
    SingletonTimer::AddTimer(heightDelay, {this, &BossStreamFSM::TakeHeight});
}

void BossStreamFSM::TakeHeight() {
    y0 = GetTransform().Position().y;
    heightTaken = true;
}

void BossStreamFSM::OnDamage(float, Vec3 hitImpulse) {
    // The trail is laid while the boss reels away.
    if (trail) trail->isSpawning = true;
    ReelFromHit(_phases, hitImpulse);
}

void BossStreamFSM::StartFight() {
    active = true;
    if (phasesType == PhasesType::Patrol) TakeRoute();
}

void BossStreamFSM::TakeRoute() {
    // The toxic boss looks its patrol up each time.
    if (const Ref<PatrolModFSM> patrol = GetComponent<PatrolModFSM>()) {
        BossBaseFSM::GiveRoute(*patrol, patrolPointsGroups, currentPatrolPointsGroup);
    }
}

void BossStreamFSM::Cycle(float delta) {
    if (!active) return;
    // Until the timer fires y0 is still 0, and pinning to it would pull the boss to height zero.
    // Afterwards the height is put back before a module acts, even while the boss only stands and
    // looks.
    if (heightTaken) {
        Vec3 at = GetTransform().Position();
        at.y = y0;
        GetTransform().SetPosition(at);
    }
    if (bossLook) {
        FacePlayer();
        return;
    }
    const bool seen = targeting && targeting->HasTarget();
    if (current && current == _phases) {
        if (_phases->isFinished()) {
            if (phasesType == PhasesType::Patrol) {
                // StartFight hands out group 0, so the first finished reaction moves on to group 1
                // and the second to group 2. The index must grow before TakeRoute reads it.
                ++currentPatrolPointsGroup;
                TakeRoute();
            }
            if (trail) trail->isSpawning = false;
            shooting->ResetFieldOfView();
            SwitchCurrent(*moving);
        } else {
            _phases->Act(delta);
        }
    } else if (current && current == moving) {
        MoveUntilSeen(seen, delta);
    } else if (current && current == shooting) {
        // Losing sight of the target does not end the stream: seen is not asked here, only the
        // module itself.
        if (shooting->isFinished()) {
            SwitchCurrent(*hearing);
            shooting->ResetFieldOfView();
            HearThePlayer();
        } else {
            shooting->Act(delta);
        }
    } else if (current && current == hearing) {
        SearchUntilSeen(seen, delta);
    }
}

} // namespace topfloor
