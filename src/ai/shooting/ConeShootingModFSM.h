#pragma once

#include <memory>

#include "ai/EnemyFSM.h"
#include "engine/routine/Routine.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

class AimSolver;
class Animator;
class FieldOfView;
class Material;
class MeshRenderer;
class Projectile;
class Rigidbody;

/// The record of a shooting module with a vision cone.
class ConeShootingModData : public ShootingModData {};

/// How quickly a timed weapon reacts and fires again, by difficulty.
class TimedConeShootingModData : public ConeShootingModData {
public:
    static void Describe(Fields<TimedConeShootingModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float fireDelay = 0.5f;
    float betweenShotsDelay = 0.1f;
};

/// A shooting module that shows the enemy's vision cone on the floor, calm at rest and aggressive before a shot, and
/// bends the upper body towards the target.
class ConeShootingModFSM : public ShootingModFSM {
public:
    static void Describe(Fields<ConeShootingModFSM>& fields);

    void ResetFieldOfView() override;
    /// Shows or hides the resting cone.
    void ConeActivate(bool value);
    bool ShowConeAgroed() const { return showConeAgroed; }
    void SetShowConeAgroed(bool value) { showConeAgroed = value; }

protected:
    void Awake() override;
    void Start() override;
    void ShowCone(bool shown);
    void SetConeMaterial(const Ref<Material>& material);

    bool showCone = true;
    bool showConeAgroed = true;
    Ref<Material> calm;
    Ref<Material> aggro;
    Ref<FieldOfView> cone;
    Ref<AimSolver> aimer;
    Ref<MeshRenderer> _coneRenderer;
    Ref<TargetingModFSM> targeting;

private:
    Routine InitCone();
};

/// The reaction-and-fire cycle of every timed weapon: a moment before the enemy turns to its target, a longer one
/// before the first shot (longer still against a hostage), then a shot whenever the pause between shots has passed
/// and the weapon's own check allows it. Every shot makes a noise that other guards hear.
class TimedConeShootingModFSM : public ConeShootingModFSM {
public:
    static void Describe(Fields<TimedConeShootingModFSM>& fields);

    /// Against a hostage the enemy holds fire, and its cone stays calm, for this long.
    static constexpr float flaggedReactTime = 0.85f;
    static constexpr float turnReactionShare = 0.33f;
    static constexpr float aimDelay = 0.2f;

    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    void Act(float delta) override;
    void Interrupt() override;
    bool isFinished() override { return false; }
    void Disable() override;

    float ReactTimer() const { return reactTimer; }

protected:
    void Awake() override;
    virtual void Init();
    virtual void Shoot() = 0;
    /// May the weapon fire now.
    virtual bool PrefireCheck() { return true; }

    /// Copies the projectile template at a point, gives it the damage and speed, and launches it at the target
    /// point with the targeting's roles.
    void Fire(const Ref<Projectile>& prefab, Vec3 from, Vec3 to, float damage, float speed);
    /// The point 20 ahead of `from`, along the facing turned by `angle` degrees about the vertical.
    Vec3 FanTarget(Vec3 from, float angle) const;
    /// The distance on the ground to the agent, or endless without one.
    float DistanceToPlayer() const;

    std::shared_ptr<TimedConeShootingModData> data;
    bool noAimAnimation = false;
    float prefire = 0;
    Ref<Rigidbody> rb;
    Ref<Animator> animator;
    bool interrupted = true;
    float reactTimer = 0;
    std::shared_ptr<SingletonTimer::Timer> timer;

private:
    void StartAiming();
};

} // namespace topfloor
