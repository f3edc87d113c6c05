/*
 * Takes a hostage from its cage to the exit. Update frees a locked hostage when the agent comes
 * near, and a timer then moves it to the Free state, whose entry starts the Following routine.
 * That routine picks a queue place at intervals and sets targetPosition and a pull flag, which
 * Update uses each frame. When the end node raises its enter event, GoInsideElevator shuts all
 * this down and hands the hostage over to the node.
 */
#include "ai/hostages/HostageAI.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ai/EnemyRagdoll.h"
#include "ai/hostages/HostagesElevatorPositions.h"
#include "ai/hostages/QueuePositionsCalculator.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerTargetUnit.h"
#include "economy/AudioManager.h"
#include "economy/money/MoneyDrop.h"
#include "economy/outfits/SkinObject.h"
#include "economy/outfits/SkinTransferer.h"
#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "flow/exits/HelicopterResque.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameConnector.h"
#include "flow/props/CageBreaker.h"

namespace topfloor {
namespace {

/// Where a hostage that has left in the helicopter is put out of everyone's way.
constexpr float farAway = 10000;

/// The angle in the ground plane between two directions, in degrees.
float GroundAngle(Vec3 a, Vec3 b) {
    const Vec2 p{a.x, a.z};
    const Vec2 q{b.x, b.z};
    const float lengths = std::sqrt((p.x * p.x + p.y * p.y) * (q.x * q.x + q.y * q.y));
    // A zero direction has no angle; 0 makes it count as straight ahead.
    if (lengths <= 0) return 0;
    // Rounding can push the cosine just past 1, where acos gives no number. For the directions (0,
    // 1) and (1, 1) it is about 0.707, which gives 45 degrees.
    const float cosine = std::clamp((p.x * q.x + p.y * q.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180 / 3.14159265f;
}

} // namespace

void HostageAI::Describe(Fields<HostageAI>& fields) {
    fields.Add("lookRadius", &HostageAI::lookRadius);
    fields.Add("lookTransitionTime", &HostageAI::lookTransitionTime);
    fields.Add("freeRadius", &HostageAI::freeRadius);
    fields.Add("freeDelay", &HostageAI::freeDelay);
    fields.Add("runDistance", &HostageAI::runDistance);
    fields.Add("disappearOnEndDelay", &HostageAI::disappearOnEndDelay);
    fields.Add("helicopterEnterDelay", &HostageAI::helicopterEnterDelay);
    fields.Add("elevatorEnterDelay", &HostageAI::elevatorEnterDelay);
    fields.Add("onUnlock", &HostageAI::onUnlock);
    fields.Add("onExit", &HostageAI::onExit);
    fields.Add("playerSpeedK", &HostageAI::playerSpeedK);
    fields.Add("releaseEffect", &HostageAI::releaseEffect);
    fields.Add("endEffect", &HostageAI::endEffect);
    fields.Add("maleSkin", &HostageAI::maleSkin);
    fields.Add("femaleSkin", &HostageAI::femaleSkin);
    // The animator is used below without a null check, unlike the effects and skins, which may be
    // left empty.
    fields.Require("animator", &HostageAI::animator);
    fields.Add("initialState", &HostageAI::initialState);
    fields.Add("cageBreaker", &HostageAI::cageBreaker);
    fields.Add("moneyDrop", &HostageAI::moneyDrop);
    fields.Add("mySex", &HostageAI::mySex);
}

Vec3 HostageAI::Position() const {
    return GetTransform().Position();
}

Ref<Transform> HostageAI::HitBone() const {
    return ragdoll->HitBone();
}

void HostageAI::GetHit(float damage, Vec3 killImpulse) {
    damageable->DoDamage(damage, -killImpulse, killImpulse);
}

bool HostageAI::Died() const {
    return damageable && damageable->Died();
}

void HostageAI::Awake() {
    aimer = GetComponent<AimSolver>();
    agent = GetComponent<NavMeshAgent>();
    damageable = GetComponent<Damageable>();
    myCollider = GetComponent<CapsuleCollider>();
    ragdoll = GetComponent<EnemyRagdoll>();
    rb = GetComponent<Rigidbody>();
    skinTransferer = GetComponent<SkinTransferer>();
    // These four are used without further checks. The collider, the rigid body and the skin
    // transferer are optional and tested at each use.
    if (!damageable || !aimer || !agent || !ragdoll) {
        throw std::logic_error("a hostage needs hit points, a head to aim, a navigation agent and a ragdoll");
    }
    // Both stay off until needed: Look turns the aimer on, and entering the Free state turns on
    // the agent.
    aimer->SetEnabled(false);
    agent->SetEnabled(false);
    damageable->EventDeath += {this, &HostageAI::OnDamageableDeath};
}

void HostageAI::Start() {
    player = GameConnector::Player();
    if (const Ref<PlayerTargetUnit>& agentUnit = GameConnector::PlayerUnit()) {
        agentUnit->EventDeath() += {this, &HostageAI::OnAgentDeath};
    }
    queueCalculator = QueuePositionsCalculator::instance;
    // The first set of places that belongs to an end elevator is taken.
    for (const Ref<HostagesElevatorPositions>& places : FindComponents<HostagesElevatorPositions>()) {
        if (places->IsElevatorEnd()) {
            elevatorPositions = places;
            break;
        }
    }
    levelEndNode = LevelEndNode::instance;
    // GoInsideElevator uses the end node without a null check, which holds because it is
    // subscribed only when there is one.
    if (levelEndNode) levelEndNode->eventEnter += {this, &HostageAI::GoInsideElevator};
    SetState(initialState);
    if (mySex == Sex::Unassigned) SetRandomSex();
}

void HostageAI::SetState(HostageState newState) {
    // Entry actions run on a real change only, so Following is not started twice by a repeated
    // call.
    if (newState == state) return;
    switch (newState) {
        case HostageState::Arrived: animator->SetTrigger(ANIM_RELEASE); break;
        case HostageState::Locked: break;
        case HostageState::Free:
            agent->SetEnabled(true);
            role = UnitRole::Hostage;
            StartRoutine(Following());
            break;
        // Throwing here skips the assignment below, so an unknown value leaves the old state in
        // place.
        default: throw std::out_of_range("newState");
    }
    state = newState;
}

void HostageAI::Update() {
    UpdateLook(Time::Delta());
    switch (state) {
        case HostageState::Locked:
            // The state stays Locked until the release timer fires, so FreeUp can be called in
            // many frames in a row and has to ignore the repeats.
            if (player && Distance(player->GetTransform().Position(), Position()) < freeRadius) FreeUp();
            break;
        case HostageState::Free:
            if (pullMotionActivated) {
                // Covers a share of the remaining way each frame, on top of the agent's own path.
                // If delta times smallShift is 0.02, a gap of 5 shrinks by 0.1.
                GetTransform().SetPosition(Position() + (targetPosition - Position()) * Time::Delta() * smallShift);
            }
            break;
        case HostageState::Arrived:
            // An arrived hostage waits until the queue has a place for its index; without a queue
            // it stays as it is.
            if (queueCalculator && queueCalculator->HasQueuePosition(myQueueIndex)) SetState(HostageState::Free);
            break;
        default: throw std::out_of_range("state");
    }
}

void HostageAI::UpdateLook(float delta) {
    if (player) {
        const Vec3 offset = player->GetTransform().Position() - Position();
        Look(Length(offset) < lookRadius && GroundAngle(offset, GetTransform().Forward()) < lookAngle);
    }
    if (looking) {
        lookTimer = std::min(lookTimer + delta, lookTransitionTime);
    } else {
        // The look fades out twice as fast as it fades in: a transition of 0.5 s takes 0.25 s on
        // the way back. The aimer is turned off only when the timer has run below zero, so the
        // head does not snap back.
        lookTimer -= 2 * delta;
        if (lookTimer < 0) {
            lookTimer = 0;
            aimer->SetEnabled(false);
        }
    }
    // A transition time of zero would divide by zero, so the weight then jumps straight between 0
    // and 1.
    aimer->SetWeight(lookTransitionTime > 0 ? lookTimer / lookTransitionTime : (looking ? 1.0f : 0.0f));
}

void HostageAI::Look(bool enable) {
    // Called each frame with the current answer; without this return the timer would restart each
    // time and the head would never turn fully.
    if (enable == looking) return;
    looking = enable;
    if (!enable) return;
    lookTimer = 0;
    aimer->SetEnabled(true);
    if (const Ref<PlayerTargetUnit>& agentUnit = GameConnector::PlayerUnit()) aimer->SetTarget(agentUnit->HitBone());
}

void HostageAI::FreeUp() {
    // The running timer marks a release that is under way, so effect, sound and cage are triggered
    // once.
    if (freeTimer) return;
    if (releaseEffect) {
        // Detached with its world placement kept, the effect plays on where it is while the
        // hostage walks off, and is destroyed after its lifetime.
        releaseEffect->GetTransform().SetParent(nullptr, Keep::World);
        releaseEffect->Play();
        Destroy(Ref<SceneObject>(&releaseEffect->GetObject()), effectLifetime);
    }
    AudioManager::PlayAtPosition(onUnlock, Position());
    animator->SetTrigger(ANIM_RELEASE);
    // The cage gets the same delay as the timer below, so that its opening matches the moment the
    // hostage goes free.
    if (cageBreaker) cageBreaker->BreakOpen(freeDelay);
    freeTimer = SingletonTimer::AddTimer(freeDelay, {this, &HostageAI::OnReleased});
}

void HostageAI::OnReleased() {
    // The state changes before the event, so listeners already find the hostage free.
    SetState(HostageState::Free);
    EventTake(*this);
}

Routine HostageAI::Following() {
    co_await NextFrame{};
    while (IsEnabled()) {
        // Cleared and decided again without a wait in between, so Update sees only the result of
        // the round.
        pullMotionActivated = false;
        if (queueCalculator) targetPosition = queueCalculator->GetQueuePosition(myQueueIndex);
        const float speedK = playerSpeedK.Value();
        // Behind a slow agent the hostage closes up more: a run distance of 2 becomes 1.
        const float threshold = speedK < slowAgent ? runDistance / 2 : runDistance;
        if (Distance(Position(), targetPosition) > threshold) {
            agent->SetDestination(targetPosition);
            // Still short of its place, the hostage has to keep running even if the agent stands,
            // so the variant that can stop is not used here.
            SetAnimationRunSpeedWithoutStop(speedK);
            pullMotionActivated = true;
        } else {
            agent->ResetPath();
            SetAnimationRunSpeed(speedK);
            TurnToAgent();
        }
        co_await Seconds{recalculationPeriod};
    }
}

void HostageAI::TurnToAgent() {
    if (!player) return;
    const Vec3 offset = player->GetTransform().Position() - Position();
    // Right above or below the agent there is no direction, and atan2 of two zeros would turn the
    // hostage to yaw 0.
    if (offset.x == 0 && offset.z == 0) return;
    // The x offset comes first, so yaw is measured from the z axis: an agent along +z gives 0, one
    // along +x gives 90.
    const float yaw = std::atan2(offset.x, offset.z) * 180 / 3.14159265f;
    const Vec3 angles = GetTransform().EulerAngles();
    GetTransform().SetEulerAngles({angles.x, yaw, angles.z});
}

void HostageAI::SetAnimationRunSpeed(float speed) {
    if (speed < standingSpeed) {
        animator->SetBool(ANIM_RUN_B, false);
        // The playback speed goes back to 1, or the standing animation would keep the pace of the
        // run.
        animator->SetSpeed(1);
    } else {
        SetAnimationRunSpeedWithoutStop(speed);
    }
}

void HostageAI::SetAnimationRunSpeedWithoutStop(float speed) {
    animator->SetBool(ANIM_RUN_B, true);
    // The square root softens the change of pace: a speed of 0.49 plays at 0.7, unless the minimum
    // is higher. The inner limit keeps a negative speed out of the root.
    animator->SetSpeed(std::max(std::sqrt(std::max(speed, 0.0f)), minRunAnimSpeed));
}

void HostageAI::SetSex(Sex newSex) {
    if (newSex == mySex) return;
    if (newSex == Sex::Female) {
        if (skinTransferer && femaleSkin) skinTransferer->ApplySkin(femaleSkin);
    } else if (newSex == Sex::Male && mySex != Sex::Unassigned) {
        if (skinTransferer && maleSkin) skinTransferer->ApplySkin(maleSkin);
    }
    mySex = newSex;
}

void HostageAI::SetRandomSex() {
    SetSex(Random::Value() < femaleShare ? Sex::Female : Sex::Male);
}

// Shuts down look, navigation and routines. Without the event it only retires the hostage, as
// after the helicopter exit, and no listener counts a death.
void HostageAI::Death(bool withEvent) {
    SetEnabled(false);
    aimer->SetEnabled(false);
    agent->SetEnabled(false);
    StopAllRoutines();
    if (withEvent) eventDeath(*this);
}

void HostageAI::GoInsideElevator() {
    // Only a hostage that has been freed goes along; a locked or newly arrived one stays where it
    // is.
    if (Died() || state != HostageState::Free) return;
    // Following must end before the navigation agent is turned off, as it would go on giving it
    // destinations against the walk inside.
    StopAllRoutines();
    SetEnabled(false);
    if (myCollider) myCollider->SetEnabled(false);
    agent->SetEnabled(false);
    aimer->SetEnabled(false);
    SetAnimationRunSpeed(0);

    const bool helicopter = dynamic_cast<const HelicopterResque*>(levelEndNode.Get()) != nullptr;
    if (helicopter) {
        if (rb) rb->SetConstraints(RigidbodyConstraints::None);
        // Subscribed before the node takes the hostage, so the entry cannot be missed.
        entered += {this, &HostageAI::LeaveByHelicopter};
    }
    Vec3 place{0};
    float yaw = 0;
    // Without a place of its own in the cabin, it walks to where the agent stands.
    if (elevatorPositions && myQueueIndex < elevatorPositions->PlacesCount()) {
        elevatorPositions->GetDestinationPlacement(myQueueIndex, place, yaw);
    }
    const bool additional = elevatorPositions && elevatorPositions->AdditionalPoint();
    // The hostages enter one after another: index 0 waits one delay, index 2 waits three.
    const float delay = (helicopter ? helicopterEnterDelay : elevatorEnterDelay) * static_cast<float>(myQueueIndex + 1);
    levelEndNode->TakeUnitInside(*this, place, yaw, additional, enterSpeedUp, delay);
}

void HostageAI::LeaveByHelicopter() {
    // Money and effect are given once, even if the event comes again.
    if (gone) return;
    gone = true;
    if (endEffect) {
        endEffect->GetTransform().SetParent(nullptr, Keep::World);
        endEffect->Play();
        Destroy(Ref<SceneObject>(&endEffect->GetObject()), effectLifetime);
    }
    AudioManager::PlayAtPosition(onExit, Position());
    SingletonTimer::AddTimer(disappearOnEndDelay, {this, [this] {
                                                       // The money has to drop before the move, which
                                                       // changes the position it is dropped at.
                                                       moneyDrop.DropMoney(Position());
                                                       GetTransform().SetPosition(Vec3(farAway));
                                                       Death(false);
                                                       if (endEffect) endEffect->Stop();
                                                   }});
}

} // namespace topfloor
