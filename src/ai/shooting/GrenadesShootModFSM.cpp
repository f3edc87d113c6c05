/*
 * Drives a grenade through hand, throw and regrowth on top of the timed firing cycle. The base Act
 * sets the shoot trigger, and the grenade leaves only when the "Throw" handler runs. Throw then
 * sets a timer that puts a new grenade in the hand, while Update fills an empty `grenade` on its
 * own clock. Act and Interrupt change the animator's speed and put it back around each fight.
 */
#include "ai/shooting/GrenadesShootModFSM.h"

#include "ai/senses/TargetingModFSM.h"
#include "combat/enemy/GrenadeBoss.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Objects.h"
#include "engine/tween/Tween.h"

namespace topfloor {

void GrenadesShootModData::Describe(Fields<GrenadesShootModData>& fields) {
    fields.Inherit<TimedConeShootingModData>();
    fields.Add("damage", &GrenadesShootModData::damage);
    fields.Add("grenadeSpeed", &GrenadesShootModData::grenadeSpeed);
}

void GrenadesShootModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int row) {
    TimedConeShootingModData::InitFromGoogleDocData(googleDocData, row);
    TryGetValue(id, "GrenadesDamage", row, damage);
    TryGetValue(id, "GrenadesGrenadeSpeed", row, grenadeSpeed);
}

void GrenadesShootModFSM::Describe(Fields<GrenadesShootModFSM>& fields) {
    fields.Inherit<TimedConeShootingModFSM>();
    fields.Add("grenadeSinkIntoGroundOffset", &GrenadesShootModFSM::grenadeSinkIntoGroundOffset);
    fields.Require("grenadePrefab", &GrenadesShootModFSM::grenadePrefab);
    fields.Require("aimPoint", &GrenadesShootModFSM::aimPoint);
    fields.AddHandler("Throw", &GrenadesShootModFSM::Throw);
}

void GrenadesShootModFSM::Start() {
    ConeShootingModFSM::Start();
    // The throw clip carries the arm up by itself.
    noAimAnimation = true;
}

// The one record is kept twice: the base's `data` gives the timing, `record` the damage and speed.
// The parameter hides the base's member here.
void GrenadesShootModFSM::Setup(const std::shared_ptr<IDataProvider>& data) {
    TimedConeShootingModFSM::Setup(data);
    record = DataProvider::GetData<GrenadesShootModData>(data, *this);
}

// The clock also runs while a grenade is held and is reset only on a spawn made here. A grenade
// that goes missing later than 1.5 seconds after that reset is therefore replaced on the next
// Update.
void GrenadesShootModFSM::Update() {
    autoSpawnPeriod += Time::Delta();
    if (!grenade && autoSpawnPeriod > grenadeVisualSpawnTime) {
        autoSpawnPeriod = 0;
        SpawnGrenadeInHand();
    }
}

void GrenadesShootModFSM::SpawnGrenadeInHand() {
    grenade = Instantiate(grenadePrefab, {.position = aimPoint->Position(), .rotation = Quat(1, 0, 0, 0)});
    Transform& held = grenade->GetTransform();
    held.SetParent(aimPoint, Keep::World);
    // Read after the parenting, which may change the local scale, and before it is set to zero, as
    // the tween needs it as its goal.
    const Vec3 scale = held.LocalScale();
    held.SetLocalScale(0);
    const float growTime = data ? data->betweenShotsDelay * 0.5f : 0;
    held.TweenScale(scale, growTime).SetEase(Ease::OutElastic, growAmplitude, growPeriod);
}

void GrenadesShootModFSM::Act(float delta) {
    // The flag lets this run once per fight. Saving the speed on each call would overwrite
    // `speed0` with the changed one. A pause of 0.5 gives a speed of 2, and a pause of 0.01 or
    // less leaves the speed alone.
    if (throwInterrupted) {
        if (animator) {
            speed0 = animator->Speed();
            // A throw clip of the reference length then lasts one pause between shots.
            if (data && data->betweenShotsDelay > 0.01f)
                animator->SetSpeed(throwReferenceTime / data->betweenShotsDelay);
        }
        throwInterrupted = false;
    }
    TimedConeShootingModFSM::Act(delta);
}

void GrenadesShootModFSM::Interrupt() {
    TimedConeShootingModFSM::Interrupt();
    if (animator) animator->SetSpeed(speed0);
    throwInterrupted = true;
}

// Launches nothing: Act has already set the shoot trigger, and Throw does the rest.
void GrenadesShootModFSM::Shoot() {
    PrefireCheck();
}

void GrenadesShootModFSM::Throw() {
    if (!targeting) return;
    const Ref<IUnit> target = targeting->GetTarget();
    // The target can be lost between trigger and release, and the grenade then stays in the hand.
    if (!target) return;
    if (!grenade) SpawnGrenadeInHand();
    Transform& thrown = grenade->GetTransform();
    thrown.SetParent(nullptr, Keep::World);
    // The grenade may still be growing, and a live tween would go on changing the scale set below.
    KillTweens(thrown);
    thrown.SetLocalScale(1);
    if (record) {
        grenade->SetDamage(record->damage);
        grenade->SetSpeed(record->grenadeSpeed);
    }
    grenade->Launch({.targetPosition = target->Position() - axis::up * grenadeSinkIntoGroundOffset,
                     .launchPoint = aimPoint->Position(),
                     .owner = Ref<SceneObject>(&GetObject())},
                    targeting->TargetsRoleMask());
    // Half a pause of waiting and half a pause of growing bring the new grenade to full size one
    // pause after the throw: 0.05 + 0.05 seconds for a pause of 0.1.
    const float regrowDelay = data ? data->betweenShotsDelay * 0.5f : 0;
    respawnTimer = SingletonTimer::AddTimer(regrowDelay, {this, &GrenadesShootModFSM::SpawnGrenadeInHand});
}

void GrenadesShootModFSM::Disable() {
    TimedConeShootingModFSM::Disable();
    // The last grenade made, held or already thrown, shrinks away with its thrower.
    if (grenade) grenade->GetTransform().TweenScale(0, shrinkTime).SetEase(Ease::OutCirc);
}

} // namespace topfloor
