/*
 * Moves and turns the agent's body at each physics step from values that others write: the stick,
 * the speed factor, the status multiplier and a push. FixedUpdate feeds the run animation, builds
 * the velocity, hands it to the rigidbody and then turns the body. Start must run first, since it
 * finds the rigidbody and gathers the renderers that SetVisible switches. Stance changes go
 * through Crawl, which keeps the `crawling` flag and the animator trigger in step.
 */
#include "combat/player/Character.h"

#include <cmath>

#include "economy/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"
#include "flow/levels/LevelEndFunctions.h"

namespace topfloor {
namespace {

/// Below this, the status factor counts as frozen stiff: the agent keeps the way it faces.
constexpr float frozenMultiplier = 0.0001f;

} // namespace

void Character::Describe(Fields<Character>& fields) {
    fields.Add("baseForwardSpeed", &Character::baseForwardSpeed);
    fields.Add("crawlingSlownessK", &Character::crawlingSlownessK);
    fields.Add("legsCurve", &Character::legsCurve);
    fields.Add("animator", &Character::animator);
    fields.Add("inputMovement", &Character::inputMovement);
    fields.Add("speedK", &Character::speedK);
    fields.Add("characterSkin", &Character::characterSkin);
    fields.Add("rootBone", &Character::rootBone);
    fields.Add("rendererHolders", &Character::rendererHolders);
    fields.Add("crawling", &Character::crawling);
    fields.Add("gravity", &Character::gravity);
    fields.Add("forwardSpeedMultiplier", &Character::forwardSpeedMultiplier);
    fields.Add("runAnimSpeed", &Character::runAnimSpeed);
    // Registered by name as a handler, apart from the fields, so that animation events can reach
    // it.
    fields.AddHandler("StepsSound", &Character::StepsSound);
}

void Character::Start() {
    speedK.SetValue(0);
    playerRigidbody = GetComponent<Rigidbody>();
    // Movement waits for the level start.
    SetEnabled(false);
    Vec3 euler = GetTransform().EulerAngles();
    // Matches the initial `angRot` of 0. FixedUpdate writes that angle even while the stick rests,
    // so another starting yaw would snap to 0 on the first step.
    euler.y = 0;
    GetTransform().SetEulerAngles(euler);
    if (LevelEndFunctions::instance)
        LevelEndFunctions::instance->EventGameplayFinished += {this, &Character::OnGameplayEnd};
    for (const Ref<Transform>& holder : rendererHolders) {
        if (!holder) continue;
        // Collected once; renderers added under a holder later are not switched by SetVisible.
        for (const Ref<Renderer>& found : holder->GetObject().GetComponentsInChildren<Renderer>(Search::All)) {
            renderers.push_back(found);
        }
    }
}

void Character::FixedUpdate() {
    const float delta = Time::Delta();
    const float speedFactor = speedK.Value();
    const Vec2 stick = inputMovement.Value();
    if (animator) {
        animator->SetSpeed(1);
        // Above `runAnimSpeed` the legs stay at that top speed: with a top of 1, a factor of 1.3
        // still gives 1. Below it the curve shapes how fast they pick up.
        animator->SetFloat(ANIMATOR_SPEED_F,
                           speedFactor > runAnimSpeed ? runAnimSpeed : legsCurve.Evaluate(speedFactor) * runAnimSpeed);
    }

    const Vec2 planar = stick * baseForwardSpeed * speedFactor * forwardSpeedMultiplier;
    // The stick's y is kept in the second component here and becomes world z below. A full stick
    // (0, 1) at base speed 5 gives (0, 5, 0), and half of that when crawling at the default
    // factor.
    velocity = Vec3(planar.x, planar.y, 0);
    if (crawling) velocity *= crawlingSlownessK;

    if (playerRigidbody) {
        // The vertical speed is read back from the body so that a fall keeps building up; x and z
        // are replaced at each step, so a push does not pile up in them.
        Vec3 body(velocity.x, playerRigidbody->Velocity().y, velocity.y);
        body.y += gravity * delta;
        body += pushVelocity;
        playerRigidbody->SetVelocity(body);
    }
    // The push loses 35 units of speed per second, so one of length 7 is gone after 0.2 seconds.
    pushVelocity = MoveTowards(pushVelocity, Vec3(0), pushMaxDistanceDeltaK * delta);

    // A stick of no length has no direction: the agent keeps the way it faces rather than turning to +x.
    if (forwardSpeedMultiplier > frozenMultiplier && SquaredLength(stick) > tinyLength * tinyLength) {
        // Turns the stick's angle, counted from +x, into a yaw counted from +z: a stick of (0, 1)
        // gives 0 and (1, 0) gives 90.
        angRot = 90 - Degrees(std::atan2(stick.y, stick.x));
    }
    // Turned through the body: a write to the transform of an interpolated body would move it back to where it was
    // last drawn.
    Vec3 euler = EulerAngles(playerRigidbody ? playerRigidbody->Rotation() : GetTransform().Rotation());
    euler.y = angRot;
    if (playerRigidbody) {
        playerRigidbody->MoveRotation(Euler(euler));
    } else {
        GetTransform().SetEulerAngles(euler);
    }
}

float Character::GetRunSpeed() const {
    // Leaves out the stick, the speed factor and the push, so it is the speed at full input.
    // Crawling at base speed 5 with the default factor gives 2.5.
    return baseForwardSpeed * (crawling ? crawlingSlownessK : 1) * forwardSpeedMultiplier;
}

void Character::Crawl(bool activate) {
    // AttackerModule may ask in any frame; without this check a repeated request would fire the
    // stance trigger again.
    if (activate == crawling) return;
    crawling = activate;
    GoGroundedAnim();
}

void Character::GoGroundedAnim() {
    if (animator) animator->SetTrigger(crawling ? ANIMATOR_CRAWL : ANIMATOR_RUN);
}

void Character::SetAnimRun() {
    if (animator) animator->SetTrigger(ANIMATOR_RUN);
}

void Character::SwitchTwoHanded(bool twoHanded) {
    // Set before the trigger, so the stance is entered with the right grip.
    if (animator) animator->SetBool(ANIMATOR_TWOHANDED_BOOL, twoHanded);
    GoGroundedAnim();
}

void Character::SetAnimationRunSpeed(float speed) {
    runAnimSpeed = speed;
    if (animator) animator->SetFloat(ANIMATOR_SPEED_F, speed);
}

void Character::Stop() {
    // The shared factor is zeroed too; otherwise the next physics step would set the body moving
    // again.
    speedK.SetValue(0);
    if (animator) animator->SetFloat(ANIMATOR_SPEED_F, 0);
    if (playerRigidbody) playerRigidbody->SetVelocity(Vec3(0));
}

void Character::SetVisible(bool flag) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(flag);
    }
}

void Character::SetVisibleWithAnimation(bool flag, float animTime) {
    // Without a skin to scale, the switch happens at once and `animTime` is unused. With one, the
    // renderers change only when the tween completes, so a shrinking body stays drawn until then.
    if (!characterSkin) return SetVisible(flag);
    characterSkin->GetTransform()
        .TweenScale(flag ? 1.f : 0.f, animTime)
        .SetEase(Ease::InBounce)
        .OnComplete({this, [this, flag] { SetVisible(flag); }});
}

void Character::StepsSound() {
    AudioManager::PlayAtPosition(crawling ? AudioPack::AudioPlace::Steps : AudioPack::AudioPlace::Run,
                                 GetTransform().Position());
}

Vec3 Character::GetVelocityRB() const {
    return playerRigidbody ? playerRigidbody->Velocity() : Vec3(0);
}

void Character::OnGameplayEnd() {
    // A kinematic body is no longer moved by forces or collisions, so nothing shoves the agent
    // about after the gameplay ends.
    if (playerRigidbody) playerRigidbody->SetKinematic(true);
    SetEnabled(false);
    Stop();
}

} // namespace topfloor
