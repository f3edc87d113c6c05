/*
 * Moves an enemy in one of two ways: walking a route of points by setting its velocity, or turning
 * on the spot through animator triggers. On a route, PointReached picks the next point,
 * SetPatrolRotations plans the pause and the turn, and PatrolStep waits that time out before
 * walking. On the spot, RotationStep counts the looking time and TurnAround starts a turn, after
 * which counting stops until the rotated flag is set again. Interrupt leaves a flag that makes the
 * next step of either mode restore its facing first.
 */
#include "ai/movement/PatrolModFSM.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace topfloor {
namespace {

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The angle in degrees between the ground-plane shadows of two directions; 0 when either has none.
float FlatAngle(Vec3 a, Vec3 b) {
    const float lengths = glm::length(Flat(a)) * glm::length(Flat(b));
    // Guards the division below; the clamp after it keeps rounding from pushing the cosine past 1,
    // where acos gives NaN.
    if (lengths < 1e-6f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(Flat(a), Flat(b)) / lengths, -1.0f, 1.0f)));
}

} // namespace

void PatrolModFSM::Describe(Fields<PatrolModFSM>& fields) {
    fields.Add("patrolMode", &PatrolModFSM::patrolMode);
    fields.Add("rotationTime", &PatrolModFSM::rotationTime);
    fields.Add("rotationStyle", &PatrolModFSM::rotationStyle);
    fields.Add("lookTime", &PatrolModFSM::lookTime);
    fields.Add("timeOffset", &PatrolModFSM::timeOffset);
    fields.Add("walkSpeedBase", &PatrolModFSM::walkSpeedBase);
    fields.Add("wait1", &PatrolModFSM::wait1);
    fields.Add("wait2", &PatrolModFSM::wait2);
    fields.Add("cycled", &PatrolModFSM::cycled);
    fields.Add("patrolPointsLocal", &PatrolModFSM::patrolPointsLocal);
    fields.AddHandler("Rotated", &PatrolModFSM::Rotated);
}

void PatrolModFSM::Start() {
    animator = GetComponent<Animator>();
    rb = GetComponent<Rigidbody>();
    // The points are detached from their parent so that the route doesn't travel with the enemy.
    // Initialization is held back here because the patrol branch below does it.
    if (patrolPointsLocal) SetNewPoints(*patrolPointsLocal, true, false);
    if (patrolMode == PatrolMode::Rotation) {
        rotated = true;
        ang0 = Yaw();
        // A positive offset postpones the first turn by that many seconds, which lets enemies with
        // equal times turn out of step.
        rotationTimer -= timeOffset;
        if (animator) animator->SetApplyRootMotion(true);
    } else if (patrolMode == PatrolMode::Patrol && patrolPointsLocal && !initialized) {
        InitPatrol();
    }
}

float PatrolModFSM::Yaw() const {
    return GetTransform().EulerAngles().y;
}

void PatrolModFSM::SetWalking(bool walking) {
    if (animator) animator->SetBool(ANIMATOR_WALKING, walking);
}

void PatrolModFSM::SetVelocity(Vec3 velocity) {
    if (rb) rb->SetVelocity(velocity);
}

void PatrolModFSM::Act(float delta) {
    switch (patrolMode) {
        case PatrolMode::Patrol: return PatrolStep(delta);
        case PatrolMode::Rotation: return RotationStep();
    }
    throw std::out_of_range("The patrol has no mode " + std::to_string(static_cast<int>(patrolMode)));
}

void PatrolModFSM::Interrupt() {
    interrupted = true;
    prevAng = GetPrevAng();
    SetVelocity(Vec3(0));
}

void PatrolModFSM::Disable() {
    SetVelocity(Vec3(0));
}

// In rotation mode this is the heading the current turn ends on, not the one reached so far: from
// 90 degrees with k at 1 it is 270. TurnAround changes k before the turn plays, so an interrupted
// turn is still completed.
float PatrolModFSM::GetPrevAng() {
    if (patrolMode == PatrolMode::Rotation) return ang0 + static_cast<float>(k) * 180;
    return Yaw();
}

void PatrolModFSM::SetNewPoints(Transform& pointsGroupParent, bool removeParent, bool tryInitialize) {
    patrolPointsPTMTP.clear();
    // Positions are copied in world space, so moving the point objects later doesn't change the
    // route.
    for (const Ref<Transform>& point : pointsGroupParent.Children()) patrolPointsPTMTP.push_back(point->Position());
    if (removeParent) pointsGroupParent.SetParent(nullptr);
    if (!initialized && tryInitialize) InitPatrol();
}

void PatrolModFSM::InitPatrol() {
    // Starting before the first point makes a forward route head for point 0.
    nPatrolPoint = -1;
    initialized = true;
    // Degrees per second, from the time for a half turn: 2 seconds gives 90. It must be set before
    // PointReached, whose call to SetPatrolRotations divides by it.
    patrolRotationSpeed = 180 / rotationTime;
    if (animator) animator->SetApplyRootMotion(false);
    PointReached();
}

// Four points are visited as 0, 1, 2, 3, 0 when cycled, and as 0, 1, 2, 3, 2, 1, 0 otherwise, with
// patrolReversed flipping at the ends. The endpoint flag describes the point just reached, not the
// next one, and selects the pause wait2 over wait1.
void PatrolModFSM::PointReached() {
    const int last = static_cast<int>(patrolPointsPTMTP.size()) - 1;
    const int n = nPatrolPoint;
    waitTime = 0;
    endpoint = cycled ? n == 0 : (n == 0 || n == last);
    int next = 0;
    if (patrolReversed) {
        next = n - 1;
        if (next < 0) {
            endpoint = true;
            if (cycled) {
                next = last;
            } else {
                next = 1;
                patrolReversed = false;
            }
        }
    } else {
        next = n + 1;
        if (next > last) {
            if (cycled) {
                next = 0;
            } else {
                next = last - 1;
                patrolReversed = true;
            }
        }
    }
    nPatrolPoint = next;
    SetPatrolRotations(false);
}

void PatrolModFSM::SetPatrolRotations(bool restartMovement) {
    Transform& self = GetTransform();
    // An earlier turn may still be running or waiting on its delay, and would compete with the new
    // one.
    KillTweens(self);
    // A route too short for its kind asks for a point that it lacks: an authoring fault, reported here.
    patrolPointPos = patrolPointsPTMTP.at(static_cast<std::size_t>(nPatrolPoint));
    const Vec3 offset = patrolPointPos - self.Position();
    // After an interrupt the earlier waitTime is kept and the timer restarts from zero, so that
    // wait is served again in full.
    if (!restartMovement) waitTime += endpoint ? wait2 : wait1;
    const float duration = FlatAngle(offset, self.Forward()) / patrolRotationSpeed;
    Vec3 angles = self.EulerAngles();
    // Yaw is measured from the z axis, hence x before z: an offset of (1, 0, 0) gives 90 degrees.
    angles.y = glm::degrees(std::atan2(offset.x, offset.z));
    self.TweenEulerAngles(angles, duration).SetDelay(waitTime);
    // Added after the tween took its delay, so the turn follows the pause and walking follows the
    // turn: a 2 second pause and a 1 second turn start the walk at 3. Turns of up to 0.2 seconds
    // overlap the first steps.
    if (!restartMovement && duration > 0.2f) waitTime += duration;
    waitTimer = 0;
}

void PatrolModFSM::PatrolStep(float delta) {
    if (interrupted) {
        SetPatrolRotations(true);
        interrupted = false;
    }
    if (waitTimer < waitTime) {
        waitTimer += delta;
        SetWalking(false);
        return;
    }
    SetWalking(true);
    const Vec3 flat = Flat(patrolPointPos - GetTransform().Position());
    // Arrival is judged on the ground plane, so height differences don't matter. The margin also
    // keeps a zero vector away from normalize below.
    if (glm::length(flat) < 0.3f) {
        PointReached();
        // The waiting branch doesn't touch the velocity, so without this the body could slide on
        // through the pause.
        SetVelocity(Vec3(0));
    } else {
        SetVelocity(glm::normalize(flat) * walkSpeedBase);
    }
}

void PatrolModFSM::RotationStep() {
    if (interrupted) {
        if (animator) animator->SetApplyRootMotion(true);
        interrupted = false;
        Vec3 angles = GetTransform().EulerAngles();
        angles.y = prevAng;
        GetTransform().TweenEulerAngles(angles, 0.5f);
        // Set by hand because the interrupt may have cut a turn short; otherwise later steps would
        // keep returning early.
        rotated = true;
    } else if (!rotated) {
        return;
    }
    rotationTimer += Time::Delta();
    if (rotationTimer > rotationTime && animator) animator->SetSpeed(1);
    if (rotationTimer > lookTime) {
        TurnAround();
        rotationTimer = 0;
    }
}

void PatrolModFSM::TurnAround() {
    rotated = false;
    // Alternates between 0 and 1, and the styles below pick their trigger from the new value, so
    // LeftRight and RightLeft swap direction from turn to turn.
    k = k == 1 ? 0 : k + 1;
    // Scales playback to the wanted duration: halving rotationTime doubles the speed. RotationStep
    // later puts it back to 1.
    if (animator) animator->SetSpeed(animRotationTimeReference / rotationTime);
    std::string_view trigger;
    switch (rotationStyle) {
        case RotationStyle::LeftRight: trigger = k == 1 ? ANIMATOR_ROTATER : ANIMATOR_ROTATEL; break;
        case RotationStyle::RightLeft: trigger = k == 1 ? ANIMATOR_ROTATEL : ANIMATOR_ROTATER; break;
        case RotationStyle::RightRight: trigger = ANIMATOR_ROTATER; break;
        case RotationStyle::LeftLeft: trigger = ANIMATOR_ROTATEL; break;
        case RotationStyle::Random: trigger = Random::Value() > 0.5f ? ANIMATOR_ROTATEL : ANIMATOR_ROTATER; break;
        default:
            throw std::out_of_range("The patrol has no turn style " + std::to_string(static_cast<int>(rotationStyle)));
    }
    if (animator) animator->SetTrigger(trigger);
}

} // namespace topfloor
