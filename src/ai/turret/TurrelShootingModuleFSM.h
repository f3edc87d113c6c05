#pragma once

#include "ai/turret/IFSMState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class ParticleSystem;
class SpriteRenderer;
class TargetingModFSM;

/// A turret's fire: two barrels take turns, a shot each `timeBetweenShots`. A shot hits the target at once; each
/// barrel flashes, kicks back and leaves a fading tracer, and a pane of glass on the way breaks.
class TurrelShootingModuleFSM : public Behaviour, public IFSMState {
public:
    static void Describe(Fields<TurrelShootingModuleFSM>& fields);

    static constexpr float barrelPulled = -0.3f;
    static constexpr float barrelPushed = 0.3f;
    static constexpr float traceAlpha = 0.5f;
    static constexpr float traceFadeTime = 0.25f;
    /// Where a target without a hit bone is taken to have its chest, above its feet.
    static constexpr float bodyHeight = 1.1f;

    void UpdateState() override;
    /// Fires the next barrel at the target, if there is one.
    void Shoot();
    /// Turns the component to face the agent.
    void TurnOn();

    bool Active() const { return active; }
    /// Only switching on counts: switching off is ignored.
    void SetActive(bool value) {
        if (value) active = true;
    }
    bool LeftShoot() const { return leftShoot; }

    float killImpulse = 5;
    float damage = 1;
    float timeBetweenShots = 0.35f;
    float animationPullTime = 0.2f;
    float animationPushTime = 0.4f;
    float shootTimer = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillTraceTweens();
    /// The end of a barrel's kick: its tracer flashes and fades, and it slides back out.
    void PushBarrel(bool left);
    /// Lays a tracer from its muzzle to the target's body, flat side up.
    void PointTracer(SpriteRenderer& trace) const;

    Ref<ParticleSystem> shootEffectLeft;
    Ref<ParticleSystem> shootEffectRight;
    Ref<Transform> leftDulo;
    Ref<Transform> rightDulo;
    Ref<SpriteRenderer> trace1;
    Ref<SpriteRenderer> trace2;
    LayerMask glassMask;
    Ref<TargetingModFSM> targeting;
    bool active = false;
    bool leftShoot = false;
};

} // namespace topfloor
