/*
 * Turns raised triggers into actions: pausing, pushing a body, reloading scenes, shooting, and
 * relaying to other triggers. The components subscribe their handlers in Start, so an earlier
 * raise does not reach them. Callbacks carry no arguments, so a handler that needs a position
 * reads it back from the trigger. The handlers run inside the raise, before it returns to whoever
 * raised.
 */
#include "framework/TriggerActors.h"

#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/DLog.h"
#include "framework/Helper.h"
#include "framework/SingletonPools.h"

namespace topfloor {

void TriggerToPause::Describe(Fields<TriggerToPause>& fields) {
    fields.Require("trigger", &TriggerToPause::trigger);
    fields.Add("paused", &TriggerToPause::paused);
    fields.Add("time0", &TriggerToPause::time0);
}

void TriggerToPause::Start() {
    trigger->AddCallback(this, {this, &TriggerToPause::TimeSwitch});
}

// `paused` decides what the next raise does. At a scale of 0.5, the first raise keeps 0.5 in time0
// and sets 0; the second sets 0.5 again and puts time0 back to 1.
void TriggerToPause::TimeSwitch() {
    if (paused) {
        Time::SetScale(time0);
        time0 = 1;
    } else {
        // Must be read before the scale is set to 0, or the next raise would bring back 0.
        time0 = Time::Scale();
        Time::SetScale(0);
    }
    paused = !paused;
}

void TriggerToPushRigidbody::Describe(Fields<TriggerToPushRigidbody>& fields) {
    fields.Add("forcePower", &TriggerToPushRigidbody::forcePower);
    fields.Add("minAmplitude", &TriggerToPushRigidbody::minAmplitude);
    fields.Require("targetBody", &TriggerToPushRigidbody::targetBody);
    fields.Require("pushTrigger", &TriggerToPushRigidbody::pushTrigger);
}

void TriggerToPushRigidbody::Start() {
    pushTrigger->AddCallback(this, {this, &TriggerToPushRigidbody::OnTrigger});
}

void TriggerToPushRigidbody::OnTrigger() {
    const float aspect = Camera::Main()->Aspect();
    // The middle is at half of a view that is 1 wide and 1 / aspect high: with an aspect of 2 it
    // is (0.5, 0.25).
    Vec2 v = pushTrigger->Position() - Vec2(0.5f, 0.5f / aspect);
    // Only the length changes, not the direction. With the default minimum of 3, an offset of
    // (0.4, 0) becomes (3, 0), and the default power of 5 makes that an impulse of 15 along x.
    if (glm::length(v) < minAmplitude) v = Normalized(v) * minAmplitude;
    // The view's y becomes the world's z, so the push has no vertical part.
    targetBody->AddForce({v.x * forcePower, 0, v.y * forcePower}, ForceMode::Impulse);
}

void TriggerToRestartScene::Describe(Fields<TriggerToRestartScene>& fields) {
    fields.Require("trigger", &TriggerToRestartScene::trigger);
    fields.Add("restartOnR", &TriggerToRestartScene::restartOnR);
    fields.Add("additive", &TriggerToRestartScene::additive);
    fields.Add("additional", &TriggerToRestartScene::additional);
}

void TriggerToRestartScene::Start() {
    trigger->AddCallback(this, {this, &TriggerToRestartScene::DoRestart});
}

void TriggerToRestartScene::Update() {
    // The key goes straight to DoRestart, so other listeners of the trigger hear nothing of it.
    if (restartOnR && Input::GetKeyDown(Key::R)) DoRestart();
}

void TriggerToRestartScene::DoRestart() {
    Scenes::Load(Scenes::Active()->Path());
    if (additive) Scenes::Load(additional, LoadMode::Additive);
    DLog::Log("Scene restarted by trigger!", DLog::Level::Normal, "Corbel");
}

void TriggerToShoot::Describe(Fields<TriggerToShoot>& fields) {
    // The bullet may be left unset, which Shoot checks. The three triggers are used without a
    // check.
    fields.Add("bullet", &TriggerToShoot::bullet);
    fields.Require("shootTrigger", &TriggerToShoot::shootTrigger);
    fields.Require("simpleTrigger", &TriggerToShoot::simpleTrigger);
    fields.Require("triggerOnShoot", &TriggerToShoot::triggerOnShoot);
    fields.Add("reloadCD", &TriggerToShoot::reloadCD);
}

void TriggerToShoot::Start() {
    shootTrigger->AddCallback(this, {this, &TriggerToShoot::ShootTriggered});
    simpleTrigger->AddCallback(this, {this, &TriggerToShoot::ShootTriggeredSimple});
    SingletonPools::Preload(bullet, 1000);
}

void TriggerToShoot::ShootTriggered() {
    Shoot(shootTrigger->Position());
}

void TriggerToShoot::ShootTriggeredSimple() {
    const Vec3 at = GetTransform().Position();
    // One unit to the right at the same height makes the offset in Shoot (1, 0), hence an angle of
    // 0.
    Shoot(Vec2(at.x + 1, at.y));
}

Ref<SceneObject> TriggerToShoot::Shoot(Vec2 targetPosition) {
    // Tested before the bullet, so a missing bullet is logged only when a shot was due. That path
    // does not start the reload either.
    if (!reloadCD.Ready()) return nullptr;
    if (!bullet.IsSet()) {
        DLog::Error("There is no bullet for " + Name(), DLog::Level::Verbose, "SHOOT (CR)");
        return nullptr;
    }
    const Vec3 at = GetTransform().Position();
    const Vec2 d = targetPosition - Vec2(at.x, at.y);
    // Degrees counterclockwise from +x: a shooter at (1, 1) aiming at (1, 4) has an offset of (0,
    // 3) and turns by 90. The distance to the target has no effect on the shot.
    const float angle = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
    const Ref<SceneObject> copy = SingletonPools::Create(bullet, at, Helper::EulerZ(angle));
    triggerOnShoot->Raise(this);
    DLog::Log((copy.IsSet() ? copy->Name() : std::string()) + "was shooted by " + Name(), DLog::Level::UltraVerbose,
              "SHOOT (CR)");
    reloadCD.Set();
    return copy;
}

void TriggerToTriggers::Describe(Fields<TriggerToTriggers>& fields) {
    fields.Require("input", &TriggerToTriggers::input);
    fields.Add("output", &TriggerToTriggers::output);
}

void TriggerToTriggers::Start() {
    input->AddCallback(this, {this, &TriggerToTriggers::Raised});
}

void TriggerToTriggers::Raised() {
    // The outputs see this component as their author, not whoever raised the input. Each raise
    // runs to its end before the next, so no output may lead back to the input.
    for (const Ref<SimpleTrigger>& each : output) each->Raise(this);
}

void TriggersToTrigger::Describe(Fields<TriggersToTrigger>& fields) {
    fields.Add("input", &TriggersToTrigger::input);
    fields.Require("output", &TriggersToTrigger::output);
}

void TriggersToTrigger::Start() {
    // Every input gets the same callback. A trigger listed twice is still subscribed once, because
    // AddCallback moves a callback it already has.
    for (const Ref<SimpleTrigger>& each : input) each->AddCallback(this, {this, &TriggersToTrigger::Raised});
}

void TriggersToTrigger::Raised() {
    output->Raise(this);
}

} // namespace topfloor
