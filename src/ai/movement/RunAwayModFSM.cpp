/*
 * Sends a guard to its target by arming the departure in Start, spending it in the first Act, and
 * measuring the remaining distance in Act until arrival stops both the agent and the walking
 * animation.
 */
#include "ai/movement/RunAwayModFSM.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"

namespace topfloor {

void RunAwayModFSM::Describe(Fields<RunAwayModFSM>& fields) {
    fields.Require("target", &RunAwayModFSM::target);
    fields.Add("runSpeed", &RunAwayModFSM::runSpeed);
}

void RunAwayModFSM::Start() {
    agent = GetComponent<NavMeshAgent>();
    animator = GetComponent<Animator>();
    interrupted = true;
}

void RunAwayModFSM::StopAgent() {
    if (agent) agent->SetEnabled(false);
}

void RunAwayModFSM::SetRunningAnimation(bool running, float speed) {
    if (!animator) return;
    animator->SetBool(ANIMATOR_WALKING, running);
    animator->SetSpeed(std::max(std::sqrt(speed), 0.2f));
}

void RunAwayModFSM::Act(float) {
    // Only the first call after the start sets off: an interruption does not clear the flag again.
    if (interrupted && !finished) {
        SetRunningAnimation(true, 1);
        agent->SetEnabled(true);
        agent->SetSpeed(runSpeed);
        agent->SetDestination(target->Position());
        interrupted = false;
    }
    // The straight-line distance, height included, is tested even in the call that sets off, so a
    // guard that starts 0.5 units from the target departs and finishes in the same call.
    if (glm::length(target->Position() - GetTransform().Position()) < 1.0f) {
        SetRunningAnimation(false, 1);
        StopAgent();
        finished = true;
    }
}

} // namespace topfloor
