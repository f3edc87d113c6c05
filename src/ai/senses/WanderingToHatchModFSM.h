#pragma once

#include <memory>
#include <vector>

#include "ai/senses/WanderingModFSM.h"
#include "combat/Units.h"
#include "engine/math/Curve.h"

namespace topfloor {

class Collider;
class DisableSilhouetteOnDeath;
class Renderer;
class Rigidbody;

/// The record of a guard that flees to a hatch: it reads the columns of an ordinary search.
class WanderingToHatchModData : public WanderingModData {};

/// The search of a guard that flees instead of searching on: each time it would choose where to walk next, it makes
/// for its escape hatch, mostly in a straight dash of about a second, sometimes by a point on the hatch's side of it.
/// Beside the hatch it turns to it, waits, and jumps in along a curve, squashed and stretched, refusing every hit;
/// then it is gone without dying, and the hatch shrinks and sinks away. A noise is still heard and looked at first.
class WanderingToHatchModFSM : public WanderingModFSM, public ICheckDamageImmunity {
public:
    static void Describe(Fields<WanderingToHatchModFSM>& fields);

    /// The chance that the guard dashes straight for the hatch rather than to a point on its way.
    static constexpr float straightRunChance = 0.8f;
    /// How long a straight dash lasts before the guard waits and chooses again.
    static constexpr float straightRunTime = 1.0f;

    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    void Act(float delta) override;
    void Interrupt() override;
    void Disable() override;
    void SetNewAlertTarget(Vec3 basis) override;
    /// Refuses every hit while the guard jumps into the hatch.
    bool CanBeHit(Vec3) override { return !entered; }

    bool Near() const { return near; }
    bool Entered() const { return entered; }

protected:
    void Start() override;

private:
    /// A point of the navigation mesh within `walkRadius` of `around`, or where the guard stands when there is none.
    Vec3 SampleOrStay(Vec3 around) const;
    Vec3 SampleAwayFromTheHatch(Vec3 basis, Vec3 offset) const;
    void JumpIn();
    void Vanish();

    Ref<Transform> hatch;
    float walkRadius = 5;
    float enterRad = 2;
    float sucktionRad = 2;
    float waitTime = 0.5f;
    Curve animCurve{{0, 0}, {1, 1}};

    std::shared_ptr<WanderingToHatchModData> data;
    bool entered = false;
    bool near = false;
    float waitTimer = 0;
    Ref<Rigidbody> _rb;
    Ref<Collider> col;
    Ref<DisableSilhouetteOnDeath> silhouetteDisabler;
    std::vector<Ref<Renderer>> renderers;
    bool straightToHatchRunning = false;
    float straightToHatchRunningTimer = 0;
};

} // namespace topfloor
