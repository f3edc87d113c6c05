/*
 * Runs the cone and the firing cycle that timed weapons share. Start sizes the cone once targeting
 * is ready, and Setup fetches the record without which Act does nothing. Act then works from
 * `reactTimer`, which grows while there is a target: past the first threshold it calls Init once,
 * faces the target every time, and past the second it calls the subclass's Shoot. Interrupt sets
 * the timer and the `interrupted` flag back, so the next target goes through the whole delay
 * again.
 */
#include "ai/shooting/ConeShootingModFSM.h"

#include <cmath>
#include <limits>

#include "ai/NoiseTransmitter.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "ai/senses/FieldOfView.h"
#include "combat/enemy/Projectile.h"
#include "combat/perks/DisguisePerk.h"
#include "combat/player/Character.h"
#include "economy/PlayerInventory.h"
#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"
#include "framework/DLog.h"

namespace topfloor {
namespace {

constexpr float coneInitTimeout = 2;
constexpr float fanReach = 20;

} // namespace

void TimedConeShootingModData::Describe(Fields<TimedConeShootingModData>& fields) {
    fields.Inherit<ConeShootingModData>();
    fields.Add("fireDelay", &TimedConeShootingModData::fireDelay);
    fields.Add("betweenShotsDelay", &TimedConeShootingModData::betweenShotsDelay);
}

void TimedConeShootingModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData,
                                                     int difficultyLevel) {
    DataProvider::InitFromGoogleDocData(googleDocData, difficultyLevel);
    TryGetValue(id, "FireDelay", difficultyLevel, fireDelay);
    TryGetValue(id, "BetweenShotsDelay", difficultyLevel, betweenShotsDelay);
}

void ConeShootingModFSM::Describe(Fields<ConeShootingModFSM>& fields) {
    fields.Add("showCone", &ConeShootingModFSM::showCone);
    fields.Add("showConeAgroed", &ConeShootingModFSM::showConeAgroed);
    fields.Add("calm", &ConeShootingModFSM::calm);
    fields.Add("aggro", &ConeShootingModFSM::aggro);
    fields.Add("cone", &ConeShootingModFSM::cone);
    fields.Add("aimer", &ConeShootingModFSM::aimer);
}

// Without a cone `_coneRenderer` stays null, and ShowCone and SetConeMaterial then do nothing.
void ConeShootingModFSM::Awake() {
    if (cone) _coneRenderer = cone->GetComponent<MeshRenderer>();
    targeting = GetComponent<TargetingModFSM>();
}

void ConeShootingModFSM::Start() {
    ShowCone(showCone);
    StartRoutine(InitCone());
}

// Targeting may become ready some frames after Start, so this looks again each frame until about 2
// seconds have been counted. A missing component skips the wait and goes straight to the error.
Routine ConeShootingModFSM::InitCone() {
    const Ref<ConeTargetingFSM> coneTargeting = GetComponent<ConeTargetingFSM>();
    float waited = 0;
    while (coneTargeting && !coneTargeting->Initialized() && waited < coneInitTimeout) {
        waited += Time::Delta();
        co_await NextFrame();
    }
    if (!coneTargeting || !coneTargeting->Initialized()) {
        DLog::Error("ConeShootineModFSM.TargetingFSM is not initialized", DLog::Level::Normal, LogContext(this));
        co_return;
    }
    if (cone) cone->Init(coneTargeting->GetDistance(), coneTargeting->VisionAngle());
}

// Changes the renderer but not `showCone`, so Interrupt can still bring back the resting choice
// after a fight.
void ConeShootingModFSM::ShowCone(bool shown) {
    if (_coneRenderer) _coneRenderer->SetEnabled(shown);
}

void ConeShootingModFSM::SetConeMaterial(const Ref<Material>& material) {
    if (_coneRenderer && material) _coneRenderer->SetSharedMaterial(material);
}

void ConeShootingModFSM::ResetFieldOfView() {
    showCone = true;
    ShowCone(true);
    if (_coneRenderer) _coneRenderer->GetTransform().SetLocalEulerAngles(Vec3(0));
    SetConeMaterial(calm);
}

void ConeShootingModFSM::ConeActivate(bool value) {
    showCone = value;
    ShowCone(value);
}

void TimedConeShootingModFSM::Describe(Fields<TimedConeShootingModFSM>& fields) {
    fields.Inherit<ConeShootingModFSM>();
    fields.Add("noAimAnimation", &TimedConeShootingModFSM::noAimAnimation);
}

void TimedConeShootingModFSM::Awake() {
    ConeShootingModFSM::Awake();
    rb = GetComponent<Rigidbody>();
    animator = GetComponent<Animator>();
}

void TimedConeShootingModFSM::Setup(const std::shared_ptr<IDataProvider>& record) {
    ConeShootingModFSM::Setup(record);
    data = DataProvider::GetData<TimedConeShootingModData>(record, *this);
}

// With a `fireDelay` of 0.5 the guard turns from 0.165 seconds (0.5 * 0.33) and may fire from 0.5,
// or from 0.85 at a flagged target. With a `fireDelay` of 1 the flag delays nothing, as the longer
// wait already covers it.
void TimedConeShootingModFSM::Act(float delta) {
    if (!data) return;
    const Ref<IUnit> target = targeting->GetTarget();
    if (!target) return;
    reactTimer += delta;
    // A guard gives a disguised agent, like a hostage, a moment's benefit of the doubt.
    const bool flagged = (target->Role() == UnitRole::Player && PlayerInventory::instance &&
                          PlayerInventory::instance->GetPerk<DisguisePerk>()) ||
                         target->Role() == UnitRole::Hostage;
    const bool holding = flagged && reactTimer < flaggedReactTime;
    SetConeMaterial(holding ? calm : aggro);
    if (reactTimer < data->fireDelay * turnReactionShare) return;
    if (interrupted) Init();

    Transform& own = GetTransform();
    const Vec3 offset = target->Position() - own.Position();
    Vec3 angles = own.EulerAngles();
    // The yaw counts from +Z towards +X, so an offset of (1, 0, 0) gives 90 degrees. Pitch and
    // roll stay as they were.
    angles.y = glm::degrees(std::atan2(offset.x, offset.z));
    own.SetEulerAngles(angles);
    if (rb && !rb->IsKinematic()) rb->SetVelocity(Vec3(0));

    // `prefire` is not counted down on these returns, so the pause between shots stands still
    // while the weapon's own check refuses.
    if (holding || reactTimer < data->fireDelay || !PrefireCheck()) return;
    prefire -= delta;
    if (prefire >= 0) return;
    if (animator) {
        animator->SetTrigger(ANIMATOR_SHOOT);
        if (!noAimAnimation) animator->SetTrigger(ANIMATOR_AIM);
    }
    Shoot();
    NoiseTransmitter::RaiseNoise(own.Position(), nullptr);
    // The pause starts afresh and what `prefire` overshot is dropped: with frames of 0.016 a pause
    // of 0.1 ends on the seventh, after 0.112 seconds.
    prefire = data->betweenShotsDelay;
    if (animator) animator->SetApplyRootMotion(false);
}

// Runs before Act sets the yaw, so that no old tween on the transform works against the turn. A
// `prefire` of zero lets the first shot go as soon as the reaction time is over.
void TimedConeShootingModFSM::Init() {
    if (animator && !noAimAnimation) animator->SetTrigger(ANIMATOR_AIM);
    KillTweens(GetTransform());
    prefire = 0;
    if (timer) timer->enabled = false;
    timer = SingletonTimer::AddTimer(aimDelay, {this, &TimedConeShootingModFSM::StartAiming});
    ShowCone(showConeAgroed);
    interrupted = false;
}

// Called `aimDelay` after Init. The target may be gone or the module disabled by then, so both are
// tested again.
void TimedConeShootingModFSM::StartAiming() {
    if (!IsEnabled() || !aimer || !targeting->HasTarget()) return;
    aimer->SetEnabled(true);
    aimer->SetTarget(targeting->GetTarget()->HitBone());
}

// `prefire` needs no reset here, because the raised flag makes the next Act call Init, which
// zeroes it.
void TimedConeShootingModFSM::Interrupt() {
    interrupted = true;
    if (animator) animator->SetTrigger(ANIMATOR_NOAIM);
    if (aimer) aimer->SetEnabled(false);
    if (timer) timer->enabled = false;
    reactTimer = 0;
    SetConeMaterial(calm);
    ShowCone(showCone);
}

void TimedConeShootingModFSM::Disable() {
    ShowCone(false);
    if (aimer) aimer->SetEnabled(false);
}

// With a facing of +Z, an angle of 90 and `from` at (0, 1.5, 0) the result is (20, 1.5, 0).
Vec3 TimedConeShootingModFSM::FanTarget(Vec3 from, float angle) const {
    const Vec3 direction = AngleAxis(angle, axis::up) * GetTransform().Forward();
    return from + direction * fanReach;
}

// Infinity lets a minimum range check pass when there is no agent to be too close.
float TimedConeShootingModFSM::DistanceToPlayer() const {
    if (!GameConnector::instance || !GameConnector::Player()) return std::numeric_limits<float>::infinity();
    return Length(GameConnector::Player()->GetTransform().Position() - GetTransform().Position());
}

// Damage and speed are set before Launch, so the projectile already has them when it starts.
// Without a prefab the shot is dropped.
void TimedConeShootingModFSM::Fire(const Ref<Projectile>& prefab, Vec3 from, Vec3 to, float damage, float speed) {
    if (!prefab) return;
    const Ref<Projectile> shot = Instantiate(prefab, {.position = from, .rotation = Quat(1, 0, 0, 0)});
    shot->SetDamage(damage);
    shot->SetSpeed(speed);
    shot->Launch({to, from, Ref<SceneObject>(&GetObject())}, targeting->TargetsRoleMask());
}

} // namespace topfloor
