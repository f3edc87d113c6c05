/*
 * Carries a boss through its reaction to a hit: a push and a stun, then a run to the next of its
 * points. `Hit` sets up the push, the stun and the target point, and `Act` advances them step by
 * step. `EndStun` hands the body from the push to the navigation agent, and `Finish` closes the
 * reaction on every path. `Setup` must have supplied the data first, since `Hit` and `Act` do
 * nothing without it.
 */
#include "ai/bosses/BossRunnerModFSM.h"

#include <algorithm>
#include <cmath>

#include "combat/player/Character.h"
#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void BossRunnerModData::Describe(Fields<BossRunnerModData>& fields) {
    fields.Inherit<BossPhasesModData>();
    fields.Add("alignToPlayer", &BossRunnerModData::alignToPlayer);
    fields.Add("pushForceToPlayer", &BossRunnerModData::pushForceToPlayer);
    fields.Add("pushForceToBoss", &BossRunnerModData::pushForceToBoss);
    fields.Add("hitStunTime", &BossRunnerModData::hitStunTime);
    fields.Add("agentSpeed", &BossRunnerModData::agentSpeed);
}

void BossRunnerModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int row) {
    DataProvider::InitFromGoogleDocData(googleDocData, row);
    TryGetValue(id, "BossAlignToPlayer", row, alignToPlayer);
    TryGetValue(id, "BossPushForceToPlayer", row, pushForceToPlayer);
    TryGetValue(id, "BossPushForceToBoss", row, pushForceToBoss);
    TryGetValue(id, "BossHitStunTime", row, hitStunTime);
    TryGetValue(id, "BossAgentSpeed", row, agentSpeed);
}

void BossRunnerModFSM::Describe(Fields<BossRunnerModFSM>& fields) {
    fields.Add("bossPoints", &BossRunnerModFSM::bossPoints);
    fields.Add("agent", &BossRunnerModFSM::agent);
    fields.Add("aimer", &BossRunnerModFSM::aimer);
    fields.Add("animator", &BossRunnerModFSM::animator);
    fields.Add("coneRenderer", &BossRunnerModFSM::coneRenderer);
}

void BossRunnerModFSM::Start() {
    rb = GetComponent<Rigidbody>();
}

void BossRunnerModFSM::Setup(const std::shared_ptr<IDataProvider>& record) {
    data = DataProvider::GetData<BossRunnerModData>(record, *this);
}

// The point index moves on with each hit and stops at the last child. A parent without children
// gives -1, which `EndStun` takes as nowhere to run.
void BossRunnerModFSM::Hit(Vec3) {
    if (!data) return;
    Transform& own = GetTransform();
    Vec3 u(0);
    const Ref<Character> player = GameConnector::instance ? GameConnector::Player() : nullptr;
    if (player) u = Normalized(player->GetTransform().Position() - own.Position());
    if (player) player->SetPushVelocity(u * data->pushForceToPlayer);
    // The two are pushed apart: with the agent along +x and forces of 5 and 3, the agent gets (5,
    // 0, 0) and the boss (-3, 0, 0). Without an agent `u` is zero and the boss is not pushed.
    pushVelocity = -u * data->pushForceToBoss;
    // With no floor direction `atan2` would give 0 and turn the boss to +z, so the turn is
    // skipped. An agent along +x gives a yaw of 90 degrees.
    if (data->alignToPlayer && (u.x != 0 || u.z != 0)) {
        Vec3 angles = own.EulerAngles();
        angles.y = glm::degrees(std::atan2(u.x, u.z));
        own.SetEulerAngles(angles);
    }
    if (coneRenderer) {
        hasCone = coneRenderer->IsEnabled();
        coneRenderer->SetEnabled(false);
    }
    if (aimer) aimer->SetEnabled(false);
    // The guards' controller weaves while Dodging holds, and stops when the stun ends.
    if (animator) animator->SetBool(ANIMATOR_DODGING, true);
    reactTimer = 0;
    finished = false;
    // A reaction without a stun runs at once.
    stunTimer = std::max(data->hitStunTime, 0.0f);
    // A boss that outlasts its points keeps running to the last one.
    if (bossPoints) bossPointN = std::min(bossPointN + 1, bossPoints->ChildCount() - 1);
}

void BossRunnerModFSM::Act(float delta) {
    if (finished || !data) return;
    // `stunTimer` also tells the stage: above zero the boss is stunned, at zero the run is due,
    // and below zero it is running.
    if (stunTimer > 0) {
        if (delta > stunTimer) {
            EndStun();
            return;
        }
        stunTimer -= Time::Delta();
        const float step = pushDeceleration * Time::Delta();
        const float speed = Length(pushVelocity);
        // Slows the push without changing its direction: speed 5 with a step of 0.5 is scaled by
        // 0.9 to 4.5. A speed no greater than the step becomes zero, which prevents a reversal and
        // a division by zero.
        pushVelocity = speed <= step ? Vec3(0) : pushVelocity * ((speed - step) / speed);
        if (rb && !rb->IsKinematic()) rb->SetVelocity(pushVelocity);
        return;
    }
    // The stun ran out to the frame, or there was none: the run starts now.
    if (stunTimer >= 0) {
        EndStun();
        return;
    }
    // If the navigation agent was switched off during the run, the reaction ends where the boss
    // stands, without the snap to the point.
    if (!agent->IsEnabled()) {
        Finish();
        return;
    }
    if (agent->RemainingDistance() >= arrivalDistance) return;
    if (rb && !rb->IsKinematic()) rb->SetVelocity(Vec3(0));
    // Switched off before the position is written, so that navigation no longer steers the body
    // while it is placed.
    agent->SetEnabled(false);
    const Transform& point = bossPoints->Child(bossPointN);
    Transform& own = GetTransform();
    // Closes the gap that `arrivalDistance` leaves, so the boss ends exactly on the point.
    own.SetPosition(point.Position());
    Vec3 angles = own.EulerAngles();
    // Only the heading comes from the point; the boss keeps its own pitch and roll.
    angles.y = point.EulerAngles().y;
    own.SetEulerAngles(angles);
    if (animator) animator->SetBool(ANIMATOR_WALKING, false);
    Finish();
}

void BossRunnerModFSM::EndStun() {
    if (animator) animator->SetBool(ANIMATOR_DODGING, false);
    // Without points there is nowhere to run: the reaction ends where it stands.
    if (!bossPoints || !agent || bossPointN < 0) {
        Finish();
        return;
    }
    // The agent is enabled before it gets its speed and destination, and the velocity is cleared
    // below so that the rest of the push does not carry into the run.
    agent->SetEnabled(true);
    agent->SetSpeed(data->agentSpeed);
    agent->SetDestination(bossPoints->Child(bossPointN).Position());
    if (rb && !rb->IsKinematic()) rb->SetVelocity(Vec3(0));
    // Marks the run as started. Left at zero, the timer would make `Act` call this method again on
    // each step and never reach the arrival test.
    stunTimer = -1;
    if (animator) animator->SetBool(ANIMATOR_WALKING, true);
}

void BossRunnerModFSM::Finish() {
    // From here `Act` returns at once until the next `Hit` clears the flag.
    finished = true;
    if (coneRenderer && hasCone) coneRenderer->SetEnabled(true);
}

} // namespace topfloor
