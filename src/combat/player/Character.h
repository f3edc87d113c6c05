#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Behaviour.h"
#include "framework/ValueReferences.h"

namespace topfloor {

class Animator;
class Renderer;
class Rigidbody;
class SkinnedMeshRenderer;

/// The agent's body: it turns the shared stick and speed factor into a velocity at each physics step, adds its own
/// gravity and a decaying push, faces the way it goes, runs or crawls, and drives the run animation.
///
/// It switches itself off on its first frame; the level start switches it on with the controls. The end of the
/// gameplay stops it for good.
class Character : public Behaviour {
public:
    static constexpr float pushMaxDistanceDeltaK = 35;
    static constexpr std::string_view ANIMATOR_RUN = "Run";
    static constexpr std::string_view ANIMATOR_SPEED_F = "Speed";
    static constexpr std::string_view ANIMATOR_CRAWL = "Crawl";
    static constexpr std::string_view ANIMATOR_TWOHANDED_BOOL = "Two Handed";

    static void Describe(Fields<Character>& fields);

    /// The speed at which the agent closes in now: base speed, crawl factor and status factor together.
    float GetRunSpeed() const;
    /// Switches to crawling or back to running; asking for the current stance does nothing.
    void Crawl(bool activate);
    /// Fires the trigger of the current stance.
    void GoGroundedAnim();
    void SetAnimRun();
    void SwitchTwoHanded(bool twoHanded);
    /// The top speed of the run animation, also its speed now.
    void SetAnimationRunSpeed(float speed);
    /// Halts the body and its legs at once.
    void Stop();
    /// Shows or hides every renderer of the agent that still exists.
    void SetVisible(bool flag);
    /// Grows the body from nothing (or shrinks it away) with a bounce, then shows or hides it.
    void SetVisibleWithAnimation(bool flag, float animTime);
    /// A footstep; animation events of the run and crawl clips call it.
    void StepsSound();
    Vec3 GetVelocityRB() const;

    float BaseForwardSpeed() const { return baseForwardSpeed; }
    void SetBaseForwardSpeed(float speed) { baseForwardSpeed = speed; }
    float ForwardSpeedMultiplier() const { return forwardSpeedMultiplier; }
    void SetForwardSpeedMultiplier(float factor) { forwardSpeedMultiplier = factor; }
    /// The planar velocity laid out as (world x, world z, 0).
    Vec3 Velocity() const { return velocity; }
    Vec3 PushVelocity() const { return pushVelocity; }
    void SetPushVelocity(Vec3 push) { pushVelocity = push; }
    bool Crawling() const { return crawling; }
    float CrawlingSlownessK() const { return crawlingSlownessK; }
    float AngRot() const { return angRot; }
    const Ref<SkinnedMeshRenderer>& Skin() const { return characterSkin; }
    const Ref<Transform>& RootBone() const { return rootBone; }
    const Ref<Animator>& GetAnimator() const { return animator; }
    const Ref<Rigidbody>& GetRigidbody() const { return playerRigidbody; }

private:
    void Start() override;
    void FixedUpdate() override;
    void OnGameplayEnd();

    float baseForwardSpeed = 5;
    float crawlingSlownessK = 0.5f;
    Curve legsCurve{{0, 0}, {1, 1}};
    Ref<Animator> animator;
    Vector2Reference inputMovement;
    FloatReference speedK;
    Ref<SkinnedMeshRenderer> characterSkin;
    Ref<Transform> rootBone;
    std::vector<Ref<Transform>> rendererHolders;
    bool crawling = false;
    float gravity = -15;
    float forwardSpeedMultiplier = 1;
    float runAnimSpeed = 1;
    Ref<Rigidbody> playerRigidbody;
    Vec3 velocity{0};
    Vec3 pushVelocity{0};
    float angRot = 0;
    std::vector<Ref<Renderer>> renderers;
};

} // namespace topfloor
