/*
 * Runs a walk-and-aim loop as a routine until a fall ends it. Start readies the agent and launches
 * Walk, which waits for each arrival and uses BlendAim to raise and lower the arms. Fall stops
 * that routine and switches off the aim, the agent and the animator before the ragdoll takes the
 * body.
 */
#include "app/sample/Patrol.h"

#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Ragdoll.h"
#include "engine/tween/Tween.h"

namespace topfloor {

void Patrol::Describe(Fields<Patrol>& fields) {
    fields.Require("agent", &Patrol::agent);
    fields.Require("animator", &Patrol::animator);
    fields.Require("aim", &Patrol::aim);
    fields.Require("ragdoll", &Patrol::ragdoll);
    fields.Require("waypoints", &Patrol::waypoints);
    fields.Add("arrivalDistance", &Patrol::arrivalDistance);
    fields.Add("standTime", &Patrol::standTime);
    fields.Add("aimBlendTime", &Patrol::aimBlendTime);
    fields.Add("fallImpulse", &Patrol::fallImpulse);
}

void Patrol::Start() {
    aim->SetWeight(0);
    // The mesh may have been baked after the agent woke.
    agent->Warp(GetTransform().Position());
    StartRoutine(Walk());
}

Routine Patrol::Walk() {
    for (std::size_t next = 0;; next = (next + 1) % waypoints.size()) {
        if (!agent->SetDestination(waypoints[next]->Position())) {
            // The wait also keeps the loop from spinning without a pause when no waypoint can be
            // reached; the walk then tries the next one.
            co_await Seconds(standTime);
            continue;
        }
        animator->SetBool("Walking", true);
        const Ref<NavMeshAgent> walker = agent;
        const float near = arrivalDistance;
        auto arrived = Until([walker, near] { return walker->RemainingDistance() <= near; });
        co_await arrived;

        animator->SetBool("Walking", false);
        animator->SetTrigger("Aiming");
        aiming = true;
        BlendAim(1);
        co_await Seconds(standTime);
        animator->SetTrigger("NoAiming");
        BlendAim(0);
        co_await Seconds(aimBlendTime);
        aiming = false;
    }
}

void Patrol::BlendAim(float weight) {
    AimSolver& solver = *aim;
    // An unfinished blend would fight the new one, which starts from the weight reached so far.
    KillTweens(solver);
    TweenValue(
        solver, [&solver] { return solver.Weight(); }, [&solver](float value) { solver.SetWeight(value); }, weight,
        aimBlendTime);
}

void Patrol::Fall() {
    if (fallen) return;
    fallen = true;
    aiming = false;
    // Stopped first, or Walk could resume and send the agent off or raise the aim again.
    StopAllRoutines();
    KillTweens(*aim);
    aim->SetWeight(0);
    aim->SetEnabled(false);
    agent->ResetPath();
    agent->SetEnabled(false);
    // Whatever still posed the bones would fight the bodies.
    animator->SetEnabled(false);
    const Vec3 backwards = -GetTransform().Forward();
    // Normalizing keeps the push at fallImpulse: with 20 on level ground, about 19.2 backwards and
    // 5.7 up.
    ragdoll->FallLimp(Normalized(backwards + Vec3(0, 0.3f, 0)) * fallImpulse);
}

} // namespace topfloor
