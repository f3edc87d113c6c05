/*
 * Chases a unit by steering the navigation agent towards it. The first Act after a start or an
 * interrupt waits for targeting to report a target, stores it and sets up agent and animation;
 * later calls just refresh the destination. Whether the chase is over is asked of targeting, not
 * of the stored unit.
 */
#include "ai/movement/MeleeRunnerModFSM.h"

#include <algorithm>
#include <cmath>

#include "ai/senses/TargetingModFSM.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"

namespace topfloor {

void MeleeRunnerModFSM::Describe(Fields<MeleeRunnerModFSM>& fields) {
    fields.Add("aggroSpeed", &MeleeRunnerModFSM::aggroSpeed);
}

void MeleeRunnerModFSM::Start() {
    targeting = GetComponent<TargetingModFSM>();
    agent = GetComponent<NavMeshAgent>();
    animator = GetComponentInChildren<Animator>();
    interrupted = true;
}

void MeleeRunnerModFSM::Act(float) {
    if (interrupted) {
        if (!targeting || !targeting->HasTarget()) return;
        // The runner keeps after the unit it picked now, whoever its eyes find later.
        target = targeting->GetTarget();
        if (agent) {
            agent->SetEnabled(true);
            agent->SetSpeed(aggroSpeed);
        }
        interrupted = false;
        SetRunningAnimation(true, 1);
    }
    // Repeated on each call because the target moves.
    if (agent && target) agent->SetDestination(target->Position());
}

void MeleeRunnerModFSM::SetRunningAnimation(bool running, float speed) {
    if (!animator) return;
    animator->SetBool(ANIMATOR_WALKING, running);
    // A speed of 4 plays at 2, while 0.01 would give 0.1 and is lifted to 0.2 so that the
    // animation doesn't all but freeze.
    animator->SetSpeed(std::max(std::sqrt(speed), minAnimationSpeed));
}

bool MeleeRunnerModFSM::isFinished() {
    return !targeting || !targeting->HasTarget();
}

void MeleeRunnerModFSM::Disable() {
    if (agent) agent->SetEnabled(false);
}

} // namespace topfloor
