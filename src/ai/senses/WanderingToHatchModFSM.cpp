/*
 * Turns the search into an escape: the guard wanders until it is close to a hatch, waits beside
 * it, jumps in and disappears. The base search still drives the walking, and asks
 * SetNewAlertTarget for a new point whenever a wait ends with search time left. Once that sets
 * `near`, Act stops the base search and counts down to JumpIn, which leads to Vanish and then
 * Disable, where the hatch closes.
 */
#include "ai/senses/WanderingToHatchModFSM.h"

#include <cmath>

#include "combat/props/DisableSilhouetteOnDeath.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "framework/Helper.h"
#include "framework/SingletonTimer.h"

namespace topfloor {
namespace {

constexpr float turnToHatchTime = 0.5f;
constexpr int maxTargetSamples = 31;
/// A sample this much nearer or further than `walkRadius` is no walk.
constexpr float minSampleShare = 0.5f;
constexpr float maxSampleShare = 1.7f;
/// Points within this angle of the way to the hatch are taken; the others now and then.
constexpr float hatchSideAngle = 60;
constexpr float offSideChance = 0.1f;

constexpr float squash = 0.65f;
constexpr float stretch = 1.1f;
constexpr float stretchTime = 0.5f;
constexpr float jumpHeight = 2.7f;
constexpr float jumpDepth = 5;
constexpr float jumpTime = 0.9f;
constexpr float vanishDelay = 0.5f;

constexpr float hatchCloseDelay = 0.8f;
constexpr float hatchCloseTime = 0.5f;
constexpr float hatchClosedScale = 0.3f;
constexpr float hatchSink = 1;

float GroundAngle(Vec3 a, Vec3 b) {
    return Angle(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z));
}

} // namespace

void WanderingToHatchModFSM::Describe(Fields<WanderingToHatchModFSM>& fields) {
    fields.Inherit<WanderingModFSM>();
    fields.Require("hatch", &WanderingToHatchModFSM::hatch);
    // This field hides the base class's constant of the same name, so the sampling in this class
    // follows the tuned value.
    fields.Add("walkRadius", &WanderingToHatchModFSM::walkRadius);
    fields.Add("enterRad", &WanderingToHatchModFSM::enterRad);
    fields.Add("sucktionRad", &WanderingToHatchModFSM::sucktionRad);
    fields.Add("waitTime", &WanderingToHatchModFSM::waitTime);
    fields.Add("animCurve", &WanderingToHatchModFSM::animCurve);
}

void WanderingToHatchModFSM::Start() {
    WanderingModFSM::Start();
    // The marker stays down once it is up: a fleeing guard shows what it is doing only once.
    noReappearing = true;
    _rb = GetComponent<Rigidbody>();
    col = GetComponent<Collider>();
    silhouetteDisabler = GetComponent<DisableSilhouetteOnDeath>();
    renderers = GetComponentsInChildren<Renderer>(Search::All);
}

void WanderingToHatchModFSM::Setup(const std::shared_ptr<IDataProvider>& record) {
    WanderingModFSM::Setup(record);
    data = DataProvider::GetData<WanderingToHatchModData>(record, *this);
}

void WanderingToHatchModFSM::Interrupt() {
    // Only the hatch's own state: the marker, the agent and the search stay as they were.
    waitTimer = 0;
    // With both flags down, Act goes back to the base search, and the guard has to come within
    // enterRad again before a new wait starts.
    entered = false;
    near = false;
}

Vec3 WanderingToHatchModFSM::SampleOrStay(Vec3 around) const {
    const int areaMask = agent ? agent->AreaMask() : NavMesh::allAreas;
    const NavMeshHit hit = Use<NavMesh>().SamplePosition(around, walkRadius, areaMask);
    // Off the mesh there is nowhere to walk to, and the guard stays where it is.
    return hit.hit ? hit.position : GetTransform().Position();
}

// Despite the name, this prefers points on the hatch's side. With walkRadius 10, hit.distance must
// lie between 5 and 17; a point up to 60 degrees off the way to the hatch is then taken, any other
// one time in ten. The last sample skips these tests.
Vec3 WanderingToHatchModFSM::SampleAwayFromTheHatch(Vec3 basis, Vec3 offset) const {
    const Vec3 own = GetTransform().Position();
    const int areaMask = agent ? agent->AreaMask() : NavMesh::allAreas;
    const NavMesh& mesh = Use<NavMesh>();
    for (int sample = 1; sample <= maxTargetSamples; ++sample) {
        const Vec3 candidate = basis + Random::InsideUnitSphere() * walkRadius;
        const NavMeshHit hit = mesh.SamplePosition(candidate, walkRadius, areaMask);
        if (sample == maxTargetSamples) return hit.hit ? hit.position : own;
        if (!hit.hit || hit.distance < walkRadius * minSampleShare || hit.distance > walkRadius * maxSampleShare) {
            continue;
        }
        if (GroundAngle(offset, candidate - own) <= hatchSideAngle) return hit.position;
        if (Random::Value() >= 1 - offSideChance) return hit.position;
    }
    return own;
}

void WanderingToHatchModFSM::SetNewAlertTarget(Vec3 basis) {
    const Vec3 offset = hatch->Position() - GetTransform().Position();
    const float distance = Length(offset);
    Vec3 target;
    // The distance picks one of three cases. With enterRad 1 and sucktionRad 6, a guard 0.8 away
    // turns and waits to jump, one 4 away is drawn in, and one 9 away either runs straight for the
    // hatch or wanders. The first case sets no walking target.
    if (distance < enterRad) {
        waitTimer = 0;
        near = true;
        const float yaw = glm::degrees(std::atan2(offset.x, offset.z));
        GetTransform().TweenEulerAngles({0, yaw, 0}, turnToHatchTime);
        return;
    }
    if (distance < sucktionRad) {
        // The point lies beyond the hatch, so the walk leads across it: from x = 0 with the hatch
        // at 4 and enterRad 1, the target is x = 5. Stopping short of it still leaves the guard
        // near the hatch.
        target = SampleOrStay(hatch->Position() + Normalized(offset) * enterRad);
    } else {
        straightToHatchRunning = false;
        if (Random::Value() < straightRunChance) {
            target = SampleOrStay(hatch->Position());
            straightToHatchRunning = true;
            straightToHatchRunningTimer = 0;
        } else {
            target = SampleAwayFromTheHatch(basis, offset);
        }
    }
    Helper::DrawPointY(target, Color(0, 1, 1, 1), 5);
    Helper::DrawPointY(target + axis::up, Color(1, 0, 0, 1), 5);
    TargetTo(target);
}

void WanderingToHatchModFSM::Act(float delta) {
    if (entered) return;
    straightToHatchRunningTimer += Time::Delta();
    if (straightToHatchRunningTimer > straightRunTime && straightToHatchRunning) {
        straightToHatchRunning = false;
        // A straight run has limited time, counted from the choice of target and so including the
        // turn and the watch. Cutting it to Wait makes the guard choose again if its search still
        // has time.
        TransitWanderingState(WanderingState::Wait);
    }
    if (!near) {
        WanderingModFSM::Act(delta);
        return;
    }
    waitTimer += delta;
    if (waitTimer <= waitTime) return;
    JumpIn();
}

void WanderingToHatchModFSM::JumpIn() {
    if (silhouetteDisabler) silhouetteDisabler->SilhouetteDisable();
    // Set first, so that Act does nothing more and cannot start a second jump.
    entered = true;
    // Physics and the collider must let go of the guard, since its path leads down through the
    // floor.
    if (_rb) _rb->SetKinematic(true);
    if (col) col->SetEnabled(false);

    Transform& own = GetTransform();
    const Vec3 scale = own.LocalScale();
    own.SetLocalScale({scale.x, scale.y * squash, scale.z});
    const Curve curve = animCurve;
    Tween::Start(own, stretchTime, [&own, scale, curve] {
        return [&own, scale, curve](float t) {
            // The factor runs from 0.65 where the curve is 0 to 1.1 where it is 1, relative to the
            // height before the squash. The squash set above matches the curve's 0.
            const float y = scale.y * (squash + (stretch - squash) * curve.Evaluate(t));
            own.SetLocalScale({scale.x, y, scale.z});
        };
    }).SetEase(Ease::Linear);

    const Vec3 start = own.Position();
    // From x = 0 to a hatch at x = 2, both at height 0, the path rises to (1, 2.7) and ends at (2,
    // -5).
    const Vec3 top = (start + hatch->Position()) * 0.5f + axis::up * jumpHeight;
    const Vec3 down = hatch->Position() - axis::up * jumpDepth;
    own.TweenPath({top, down}, jumpTime).SetEase(Ease::OutQuad);

    if (agent) agent->SetEnabled(false);
    // The guard vanishes 0.5 s into a jump of 0.9 s, already on its way down. The hatch waits
    // another 0.8 s, so it starts to close at 1.3 s, after the jump has ended.
    SingletonTimer::AddTimer(vanishDelay, {this, &WanderingToHatchModFSM::Vanish});
}

void WanderingToHatchModFSM::Vanish() {
    Disable();
    if (const Ref<MasterFSM> master = GetComponent<MasterFSM>()) master->SetEnabled(false);
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(false);
    }
}

void WanderingToHatchModFSM::Disable() {
    WanderingModFSM::Disable();
    // The hatch closes behind the guard, or behind nobody if the guard died on its way.
    Transform& lid = *hatch;
    // Shrinking and sinking share one delay and one duration, so they run together; the hatch
    // object is switched off only when the shrinking is complete.
    lid.TweenScale(hatchClosedScale, hatchCloseTime)
        .SetDelay(hatchCloseDelay)
        .SetEase(Ease::OutCirc)
        .OnComplete({&lid, [&lid] { lid.GetObject().SetActive(false); }});
    lid.TweenPosition(Axis::Y, lid.Position().y - hatchSink, hatchCloseTime).SetDelay(hatchCloseDelay);
}

} // namespace topfloor
