/*
 * Runs a guard's search as a state machine. Hear, Alert and CheckCorpses start it through
 * TargetTo, which stores the place and enters Rotate; TransitWanderingState does the entry work of
 * a state, and Act counts the timers down and chooses the next one. wanderingTimer measures the
 * current step, alertedTimer the whole search, and `wandering` tells whether a search is on. Setup
 * has to supply a record first, because the transitions read `data` without a check.
 */
#include "ai/senses/WanderingModFSM.h"

#include <cmath>

#include "ai/EnemyCollection.h"
#include "ai/EnemyRagdoll.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/body/BodyPing.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "combat/player/Character.h"
#include "economy/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "flow/levels/GameConnector.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

constexpr int maxTargetSamples = 16;
constexpr float minSampleDistance = 5;
constexpr float maxSampleDistance = 17;
constexpr float returnArrivalDistance = 0.2f;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

} // namespace

void WanderingModData::Describe(Fields<WanderingModData>& fields) {
    fields.Inherit<HearAlertMarkerModData>();
    fields.Add("hearingRangeAdditional", &WanderingModData::hearingRangeAdditional);
    fields.Add("heardRotationSpeed", &WanderingModData::heardRotationSpeed);
    fields.Add("heardWatchTime", &WanderingModData::heardWatchTime);
    fields.Add("heardWaitTime", &WanderingModData::heardWaitTime);
    fields.Add("hearWanderTime", &WanderingModData::hearWanderTime);
    fields.Add("timeToAlertOthers", &WanderingModData::timeToAlertOthers);
    fields.Add("distanceToCome", &WanderingModData::distanceToCome);
    fields.Add("distanceRnd", &WanderingModData::distanceRnd);
    fields.Add("agentSpeed", &WanderingModData::agentSpeed);
    fields.Add("agentRotationSpeed", &WanderingModData::agentRotationSpeed);
    fields.Add("canSeeCorpse", &WanderingModData::canSeeCorpse);
    fields.Add("noFollow", &WanderingModData::noFollow);
}

void WanderingModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData,
                                             int difficultyLevel) {
    DataProvider::InitFromGoogleDocData(googleDocData, difficultyLevel);
    TryGetValue(id, "HearingRangeAdditional", difficultyLevel, hearingRangeAdditional);
    TryGetValue(id, "HeardRotationSpeed", difficultyLevel, heardRotationSpeed);
    TryGetValue(id, "HeardWatchTime", difficultyLevel, heardWatchTime);
    TryGetValue(id, "HeardWaitTime", difficultyLevel, heardWaitTime);
    TryGetValue(id, "HearWanderTime", difficultyLevel, hearWanderTime);
    TryGetValue(id, "TimeToAlertOthers", difficultyLevel, timeToAlertOthers);
    TryGetValue(id, "DistanceToCome", difficultyLevel, distanceToCome);
    TryGetValue(id, "DistanceRnd", difficultyLevel, distanceRnd);
    TryGetValue(id, "AgentSpeed", difficultyLevel, agentSpeed);
    TryGetValue(id, "AgentRotationSpeed", difficultyLevel, agentRotationSpeed);
    TryGetValue(id, "CanSeeCorpse", difficultyLevel, canSeeCorpse);
    TryGetValue(id, "NoFollow", difficultyLevel, noFollow);
}

void WanderingModFSM::Describe(Fields<WanderingModFSM>& fields) {
    fields.Inherit<HearAlertMarkerModFSM>();
    fields.Add("wallsMask", &WanderingModFSM::wallsMask);
    fields.Add("canHear", &WanderingModFSM::canHear);
    fields.Add("hearingRangeBase", &WanderingModFSM::hearingRangeBase);
}

void WanderingModFSM::Start() {
    HearAlertMarkerModFSM::Start();
    animator = GetComponent<Animator>();
    rb = GetComponent<Rigidbody>();
    targeting = GetComponent<TargetingModFSM>();
}

void WanderingModFSM::Setup(const std::shared_ptr<IDataProvider>& record) {
    data = DataProvider::GetData<WanderingModData>(record, *this);
    if (!data) return;
    // A deaf guard gets hearing from the bonus alone: with a base of 4, a bonus of 1.5 gives a
    // range of 1.5, not 5.5. A bonus of exactly 1 leaves it deaf.
    if (!canHear && data->hearingRangeAdditional > 1) {
        hearingRangeBase = 0;
        canHear = true;
    }
    hearingRange = hearingRangeBase + data->hearingRangeAdditional;
}

void WanderingModFSM::SetAnimatorBool(std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void WanderingModFSM::SwitchAgent(bool on) {
    if (agent) agent->SetEnabled(on);
}

void WanderingModFSM::TargetTo(Vec3 pos) {
    // The way home is stored only when a search begins; later targets of the same search must not
    // overwrite it, or the guard would return to some point along its route. Callers therefore set
    // `wandering` after this call, not before.
    if (!wandering) {
        prevPos = GetTransform().Position();
        if (const Ref<MovementModFSM> movement = GetComponent<MovementModFSM>()) prevAng = movement->GetPrevAng();
    }
    heardPos = pos;
    TransitWanderingState(WanderingState::Rotate);
    if (rb && !rb->IsKinematic()) rb->SetVelocity(Vec3(0));
}

void WanderingModFSM::TransitWanderingState(WanderingState newState) {
    Transform& own = GetTransform();
    switch (newState) {
        case WanderingState::Rotate: {
            SwitchAgent(false);
            const Vec3 offset = Flat(heardPos - own.Position());
            // A target on the spot (a search that found nowhere to go) keeps the guard facing as it does.
            const bool onTheSpot = Length(offset) < 1e-3f;
            // Yaw is measured from +z towards +x, so an offset of (1, 0, 0) gives 90 degrees. At
            // zero offset atan2 would give 0 and swing the guard round to that yaw.
            heardTarAng = onTheSpot ? own.EulerAngles().y : glm::degrees(std::atan2(offset.x, offset.z));
            const float turn = onTheSpot ? 0 : Angle(offset, own.Forward());
            // The factor shortens the first turn: 90 degrees at 180 a second would take 0.5 s and
            // takes 0.175 s. The timer and the tween share this time, so Watch begins as the turn
            // ends.
            wanderingTimer = turn / data->heardRotationSpeed * heardFirstRotationSpeedK;
            // An earlier turn may still be running and would compete with the new one for the
            // rotation.
            KillTweens(own);
            own.TweenEulerAngles({0, heardTarAng, 0}, wanderingTimer);
            if (animator) {
                animator->SetApplyRootMotion(false);
                animator->SetBool(ANIMATOR_WALKING, false);
                animator->SetTrigger(ANIMATOR_IDLE);
            }
            break;
        }
        case WanderingState::Watch:
            // The finder of a corpse watches for its own length of time, and raises the alarm only
            // when it leaves this state for Move.
            wanderingTimer = alertSource ? data->timeToAlertOthers : data->heardWatchTime;
            break;
        case WanderingState::Move:
            if (alertSource) TransitAlert();
            SetAnimatorBool(ANIMATOR_WALKING, true);
            SetAnimatorBool(ANIMATOR_RUNNING, true);
            SwitchAgent(true);
            if (agent) {
                agent->SetSpeed(data->agentSpeed);
                agent->SetAngularSpeed(data->agentRotationSpeed);
                agent->SetDestination(heardPos);
            }
            // Spreads the stopping distance: with distanceToCome 1 and distanceRnd 2, a guard
            // stops somewhere between 1 and 3 from the place, so guards sent to one spot need not
            // crowd it.
            rndDist = Random::Value() * data->distanceRnd;
            break;
        case WanderingState::Wait:
            SetAnimatorBool(ANIMATOR_WALKING, false);
            wanderingTimer = data->heardWaitTime;
            SwitchAgent(false);
            break;
        case WanderingState::Return:
            SetAnimatorBool(ANIMATOR_WALKING, true);
            SwitchAgent(true);
            if (agent) {
                agent->SetSpeed(data->agentSpeed);
                agent->SetAngularSpeed(data->agentRotationSpeed);
                agent->SetDestination(prevPos);
            }
            rndDist = 0;
            if (alertedTimer < 0) HideQuestionMark();
            break;
        case WanderingState::ReturnRotate: {
            SwitchAgent(false);
            SetAnimatorBool(ANIMATOR_WALKING, false);
            const float yaw = glm::radians(prevAng);
            // Sine and cosine turn the stored yaw back into a direction, the inverse of the atan2
            // in Rotate. This turn runs at the plain speed: 90 degrees at 180 a second take 0.5 s.
            wanderingTimer =
                Angle(Vec3(std::sin(yaw), 0, std::cos(yaw)), Flat(own.Forward())) / data->heardRotationSpeed;
            own.TweenEulerAngles({0, prevAng, 0}, wanderingTimer);
            break;
        }
    }
    wanderingState = newState;
}

void WanderingModFSM::Act(float delta) {
    // Interrupt switched the agent off but kept the state, and a resumed state is not entered
    // again. The agent is therefore restored here, for the two walking states only.
    if (interrupted) {
        SwitchAgent(wanderingState == WanderingState::Move || wanderingState == WanderingState::Return);
        interrupted = false;
    }
    wanderingTimer -= delta;
    alertedTimer -= delta;
    const bool walking = agent && agent->IsEnabled();
    switch (wanderingState) {
        case WanderingState::Rotate:
            if (wanderingTimer < 0) TransitWanderingState(WanderingState::Watch);
            break;
        case WanderingState::Watch:
            if (wanderingTimer < 0) {
                TransitWanderingState(data->noFollow ? WanderingState::ReturnRotate : WanderingState::Move);
            }
            break;
        case WanderingState::Move:
            // Arrival and the end of the search can fall in one frame: Wait is then entered and at
            // once replaced by Return, because the second test runs regardless of the first.
            if (walking && agent->RemainingDistance() < data->distanceToCome + rndDist) {
                TransitWanderingState(WanderingState::Wait);
            }
            if (alertedTimer < 0) TransitWanderingState(WanderingState::Return);
            break;
        case WanderingState::Wait:
            if (wanderingTimer < 0) {
                // The noise has been dealt with, so a later Alert may send the guard elsewhere. If
                // the search still has time left, say 4 s, a new point near the guard leads back
                // to Rotate and the cycle repeats; otherwise it goes home.
                heardPlayer = false;
                if (alertedTimer < 0) {
                    TransitWanderingState(WanderingState::Return);
                } else {
                    SetNewAlertTarget(GetTransform().Position());
                }
            }
            break;
        case WanderingState::Return:
            if (walking && agent->RemainingDistance() < returnArrivalDistance) {
                TransitWanderingState(WanderingState::ReturnRotate);
            }
            break;
        case WanderingState::ReturnRotate:
            // This is the normal end of a search: isFinished turns true, and the next TargetTo
            // stores a new way home.
            if (wanderingTimer < 0) wandering = false;
            break;
    }
}

void WanderingModFSM::Interrupt() {
    HearAlertMarkerModFSM::Interrupt();
    SwitchAgent(false);
    // The state and both timers are kept, while clearing `wandering` makes the next TargetTo store
    // the guard's position at that time as its home.
    interrupted = true;
    seenCorpse = nullptr;
    wandering = false;
    alerted = false;
}

void WanderingModFSM::Disable() {
    SwitchAgent(false);
    HideMarkerNow();
}

bool WanderingModFSM::CanHear(Vec3 noisePos) {
    return canHear && IsEnabled() && Length(noisePos - GetTransform().Position()) < hearingRange;
}

void WanderingModFSM::Hear(Vec3 noisePos) {
    if (!canHear) return;
    // Each noise restarts the search time, even when the guard does not change its target.
    alertedTimer = data->hearWanderTime;
    // A guard that is idle or was only alerted by others reacts in full. One already following a
    // noise changes target just from Move or Wait; a turn or a watch is allowed to finish first.
    if (alerted || !wandering) {
        TargetTo(noisePos);
        heardPlayer = true;
        wandering = true;
        alerted = false;
        ShowQuestionMark(false);
        AudioManager::PlayAtPosition(AudioManager::AudioPlace::Enemy_Spot, GetTransform().Position());
    } else if (wanderingState == WanderingState::Move || wanderingState == WanderingState::Wait) {
        TargetTo(noisePos);
    }
}

void WanderingModFSM::Alert(Vec3 noisePos, bool retranslation) {
    if (!IsEnabled()) return;
    const bool turningOrWalking = wanderingState == WanderingState::Rotate || wanderingState == WanderingState::Watch ||
                                  wanderingState == WanderingState::Move;
    // A passed-on alert does not restart a guard that is turning, watching or walking. The place
    // is read when Move is entered, so a guard still turning or watching will walk to the new one,
    // while one already walking keeps its destination.
    if (retranslation && turningOrWalking) {
        heardPos = noisePos;
        return;
    }
    // A guard that heard the noise itself keeps its current step and only has its search marked as
    // running. Otherwise it turns to the place, and if it heard nothing itself, a random point
    // near it replaces that place.
    if (heardPlayer && wanderingState != WanderingState::Rotate && wanderingState != WanderingState::ReturnRotate) {
        wandering = true;
    } else {
        TargetTo(noisePos);
        wandering = true;
        if (!heardPlayer) SetNewAlertTarget(GetTransform().Position());
    }
    // This is the one place that clears the finder's flag; while it is set, CheckCorpses and
    // AlertSource do nothing.
    alertSource = false;
    alerted = true;
    alertedTimer = AlertEnabler::instance ? AlertEnabler::instance->AlertTime() : data->hearWanderTime;
    ShowQuestionMark(true);
}

void WanderingModFSM::SetNewAlertTarget(Vec3 basis) {
    const Vec3 own = GetTransform().Position();
    Vec3 towardsPlayer(0);
    if (GameConnector::instance && GameConnector::Player()) {
        towardsPlayer = GameConnector::Player()->GetTransform().Position() - own;
    }
    const NavMesh& mesh = Use<NavMesh>();
    const int areaMask = agent ? agent->AreaMask() : NavMesh::allAreas;
    std::optional<Vec3> found;
    for (int sample = 1; sample <= maxTargetSamples && !found; ++sample) {
        const Vec3 candidate = basis + Random::InsideUnitSphere() * walkRadius;
        const NavMeshHit hit = mesh.SamplePosition(candidate, walkRadius, areaMask);
        // The last try takes any point on the mesh, without the tests of distance and side, so
        // strict tests alone can't leave the guard without a target.
        if (sample == maxTargetSamples) {
            if (hit.hit) found = hit.position;
            break;
        }
        if (!hit.hit || hit.distance < minSampleDistance || hit.distance > maxSampleDistance) continue;
        const Vec3 way = candidate - own;
        // A dot product of 0 or more means the player's side, which is taken at once; the other
        // side passes half the time. With the player towards (0, 0, 10), a way of (3, 0, -4) gives
        // -40 and needs the draw. Without a player the product is 0 and each side passes.
        if (towardsPlayer.x * way.x + towardsPlayer.z * way.z >= 0 || Random::Value() >= 0.5f) found = hit.position;
    }
    // Nowhere on the mesh to go: the guard searches where it stands.
    const Vec3 target = found.value_or(own);
    Helper::DrawPointY(target, Color(0, 1, 1, 1), 5);
    Helper::DrawPointY(target + axis::up, Color(1, 0, 0, 1), 5);
    TargetTo(target);
}

bool WanderingModFSM::CheckCorpses() {
    if (!IsEnabled() || !data || !data->canSeeCorpse || alertSource || seenCorpse || !targeting) return false;
    if (!EnemyCollection::instance) return false;
    const EnemyCollection& registry = *EnemyCollection::instance;
    // A wide first pass: a vision distance of 10 asks for enemies within 40, and IsCorpseVisible
    // then narrows that to 9.
    const float radius = targeting->GetDistance() * 4;
    for (const Ref<EnemyFSM>& enemy : registry.GetEnemies(GetTransform().Position(), radius, false, false)) {
        if (enemy->IsEnabled() || registry.IsBodySeen(enemy) || !IsCorpseVisible(*enemy)) continue;
        seenCorpse = enemy;
        const Ref<EnemyRagdoll>& body = enemy->GetRagdoll();
        // The ragdoll needs no null check here, because IsCorpseVisible has already refused an
        // enemy without one. The guard looks at the middle between the two bones.
        AlertSource((body->RootBone()->Position() + body->HitBone()->Position()) / 2.0f);
        if (const Ref<BodyPing> ping = enemy->GetComponent<BodyPing>()) ping->PingBody();
        return true;
    }
    return false;
}

bool WanderingModFSM::IsCorpseVisible(const EnemyFSM& corpse) const {
    const Ref<EnemyRagdoll>& body = corpse.GetRagdoll();
    if (!body) return false;
    const float distance = targeting->GetDistance() * visionDistanceReduction;
    const Ref<ConeTargetingFSM> cone = targeting.As<ConeTargetingFSM>();
    const float ang = cone ? cone->VisionAngle() * visionAngleReduction : 0;
    const Vec3 eye = GetTransform().Position() + axis::up;
    // One bone in view is enough, so a body half hidden by a wall can still be found.
    for (const Vec3& bone : {body->HitBone()->Position(), body->RootBone()->Position()}) {
        const Vec3 v = bone - eye;
        if (!Helper::InConeXZ(distance, ang, v, GetTransform().Forward())) continue;
        // The ray stops at 90% of the way, 4.5 for a bone 5 away, so that a surface right beside
        // the body does not hide it.
        if (!Physics::Raycast(eye, Normalized(v), Length(v) * 0.9f, wallsMask)) return true;
    }
    return false;
}

void WanderingModFSM::AlertSource(Vec3 noisePos) {
    if (!IsEnabled() || alertSource) return;
    TargetTo(noisePos);
    wandering = true;
    alertSource = true;
    Helper::DrawPointY(noisePos, Color(0, 0, 1, 1), 5);
    Helper::DrawPointY(noisePos + axis::up, Color(0, 0, 0, 1), 5);
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Enemy_Spot, GetTransform().Position());
    ShowQuestionMark(true);
}

void WanderingModFSM::TransitAlert() {
    // The body is marked as seen only now, when the alarm goes out. An interrupt during the watch
    // clears seenCorpse and so leaves the body unmarked.
    if (seenCorpse && EnemyCollection::instance) {
        EnemyCollection::instance->AddToBodySeen(seenCorpse);
        seenCorpse = nullptr;
    }
    if (AlertEnabler::instance) AlertEnabler::instance->Alert(GetTransform().Position());
}

} // namespace topfloor
