/*
 * Fires an enemy's instant-hit rifle and draws its tracer, with a variant that also moves a
 * shield. Setup supplies the record without which Shoot does nothing, and Start hides the tracers
 * and hooks the length refit to the aimer. SetTraceLength then keeps the tracers' holder fitted to
 * the obstacle ahead, while Shoot only flashes the sprites at whatever length was fitted last. The
 * shield variant remembers the resting pose in Start, and its Init and Interrupt tween between
 * that pose and the authored shooting pose.
 */
#include "ai/shooting/RifleShootModFSM.h"

#include "ai/senses/TargetingModFSM.h"
#include "combat/props/Breakable.h"
#include "economy/AudioManager.h"
#include "engine/animation/AimSolver.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace topfloor {
namespace {

constexpr float flashAlpha = 0.5f;
constexpr float flashFade = 0.25f;
constexpr float glassRayHeight = 0.25f;

} // namespace

void RifleShootModData::Describe(Fields<RifleShootModData>& fields) {
    fields.Inherit<TimedConeShootingModData>();
    fields.Add("damage", &RifleShootModData::damage);
    fields.Add("killImpulse", &RifleShootModData::killImpulse);
}

void RifleShootModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int row) {
    TimedConeShootingModData::InitFromGoogleDocData(googleDocData, row);
    TryGetValue(id, "RifleDamage", row, damage);
    TryGetValue(id, "RifleKillImpulse", row, killImpulse);
}

void RifleShootModFSM::Describe(Fields<RifleShootModFSM>& fields) {
    fields.Inherit<TimedConeShootingModFSM>();
    fields.Add("shootEffect", &RifleShootModFSM::shootEffect);
    fields.Add("traceMask", &RifleShootModFSM::traceMask);
    fields.Add("glassMask", &RifleShootModFSM::glassMask);
    fields.Add("traceParent", &RifleShootModFSM::traceParent);
    fields.Add("trace1", &RifleShootModFSM::trace1);
    fields.Add("trace2", &RifleShootModFSM::trace2);
}

void RifleShootModFSM::Setup(const std::shared_ptr<IDataProvider>& data) {
    TimedConeShootingModFSM::Setup(data);
    record = DataProvider::GetData<RifleShootModData>(data, *this);
}

void RifleShootModFSM::Start() {
    TimedConeShootingModFSM::Start();
    if (trace1) {
        // Alpha 0 keeps the tracer invisible until the first shot; the colour stays white, so
        // FadeTrace only has to change the alpha.
        trace1->SetColor(Color(1, 1, 1, 0));
        if (trace2) trace2->SetColor(Color(1, 1, 1, 0));
    }
    if (aimer) aimer->EventAfterUpdate += {this, &RifleShootModFSM::SetTraceLength};
    targeting = GetComponent<TargetingModFSM>();
}

void RifleShootModFSM::LateUpdate() {
    // Adds a ray on frames 0, 10, 20 and so on, which catches an obstacle that moved without the
    // aimer raising its event.
    if (aimer && aimer->IsEnabled() && Time::Frame() % traceRefitPeriod == 0) SetTraceLength();
}

void RifleShootModFSM::SetTraceLength() {
    if (!trace1 || !traceParent) return;
    Transform& holder = traceParent->GetTransform();
    RaycastHit hit;
    // The tracer runs along the holder's negative up axis. A hit 4 units away gives 4.3, so the
    // tracer's end sinks into the obstacle instead of stopping short; a miss gives the full 15.
    const float length = Physics::Raycast(holder.Position(), -holder.Up(), hit, maxTraceLength, traceMask)
                             ? hit.distance + traceOverlap
                             : maxTraceLength;
    Vec3 scale = holder.LocalScale();
    // The length is in world units but the scale is local, so the parents' share is divided out.
    // With a local y of 2 and a world y of 4 the parents scale by 2, and a length of 6 becomes a
    // local y of 3.
    const float parentScale = holder.WorldScale().y / scale.y;
    scale.y = length / parentScale;
    holder.SetLocalScale(scale);
}

void RifleShootModFSM::Shoot() {
    const Ref<IUnit> target = targeting->GetTarget();
    if (!target || !record) return;
    const Vec3 d = target->Position() - GetTransform().Position();
    const Vec3 along = Normalized(d);
    // The hit lands without any obstacle test here; the ray further down looks only for glass. The
    // direction has unit length, so the impulse is exactly killImpulse strong at any range.
    target->GetHit(record->damage, along * record->killImpulse);
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Shoot_Enemy, GetTransform().Position());
    if (shootEffect) shootEffect->Play();
    PlayTraceEffect();
    RaycastHit hit;
    const Vec3 from = GetTransform().Position() + axis::up * glassRayHeight;
    // The ray starts a little above the object's origin and stops at the targeting module's
    // distance. Only the one collider it reports is considered, so a shot breaks at most one pane.
    if (!Physics::Raycast(from, along, hit, targeting->GetDistance(), glassMask)) return;
    if (const Ref<Breakable> glass = hit.collider->GetComponent<Breakable>()) {
        if (glass->ShouldBreak(BreakSource::FromShooting)) glass->Break(hit.point, along);
    }
}

void RifleShootModFSM::FadeTrace(const Ref<SpriteRenderer>& trace) {
    if (!trace) return;
    // A shot during an earlier fade must end that fade first, or two tweens would write the same
    // colour. The flash then restarts at half opacity and reaches zero in a quarter of a second.
    KillTweens(*trace);
    trace->SetColor(Color(1, 1, 1, flashAlpha));
    SpriteRenderer* sprite = trace.Get();
    TweenValue(
        *sprite, [sprite] { return sprite->GetColor(); }, [sprite](Color c) { sprite->SetColor(c); }, Color(1, 1, 1, 0),
        flashFade);
}

void RifleShootModFSM::PlayTraceEffect() {
    FadeTrace(trace1);
    FadeTrace(trace2);
}

void RifleShootModFSM::Disable() {
    TimedConeShootingModFSM::Disable();
    if (traceParent) traceParent->SetActive(false);
}

void RifleShieldShootModFSM::Describe(Fields<RifleShieldShootModFSM>& fields) {
    fields.Inherit<RifleShootModFSM>();
    fields.Add("shield", &RifleShieldShootModFSM::shield);
    fields.Add("shieldPosShoot", &RifleShieldShootModFSM::shieldPosShoot);
    fields.Add("shieldRotShoot", &RifleShieldShootModFSM::shieldRotShoot);
}

void RifleShieldShootModFSM::Start() {
    RifleShootModFSM::Start();
    if (!shield) return;
    // The pose in the scene is the resting one, so it must be read before Init first moves the
    // shield; Interrupt brings the shield back to it.
    shieldPosIdle = shield->LocalPosition();
    shieldRotIdle = shield->LocalEulerAngles();
}

void RifleShieldShootModFSM::Init() {
    if (shield) {
        // Dropping a half-finished lowering lets the shield rise from wherever it is now, with no
        // second tween pulling it back.
        KillTweens(*shield);
        shield->TweenLocalPosition(shieldPosShoot, shieldMoveTime);
        shield->TweenLocalEulerAngles(shieldRotShoot, shieldMoveTime);
    }
    RifleShootModFSM::Init();
}

void RifleShieldShootModFSM::Interrupt() {
    if (shield) {
        KillTweens(*shield);
        shield->TweenLocalPosition(shieldPosIdle, shieldMoveTime);
        shield->TweenLocalEulerAngles(shieldRotIdle, shieldMoveTime);
    }
    RifleShootModFSM::Interrupt();
}

} // namespace topfloor
