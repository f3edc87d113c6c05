#pragma once

#include <memory>
#include <string_view>

#include "ai/tuning/DataAggregator.h"
#include "ai/tuning/DataProvider.h"
#include "combat/Units.h"

namespace topfloor {

class Damageable;
class EnemyRagdoll;
class HearAlertModFSM;
class ModuleFSM;
class MovementModFSM;
class ShootingModFSM;
class TargetingModFSM;

/// A state machine that hands one current slot among its behaviour modules. It switches itself off when the hit
/// points on its object die.
class MasterFSM : public DataAggregator {
public:
    /// Interrupts the current module, if any, and makes `newCurrent` the current one, even when it already was.
    void SwitchCurrent(ModuleFSM& newCurrent);
    const Ref<ModuleFSM>& Current() const { return current; }

protected:
    void OnEnable() override;

    Ref<ModuleFSM> current;

private:
    void SwitchOff(float, Vec3) { SetEnabled(false); }
};

/// One behaviour of an enemy, tuned from one record. Only its master's current module acts.
class ModuleFSM : public Behaviour, public IDataUser {
public:
    static constexpr std::string_view ANIMATOR_ROTATEL = "Rotate L";
    static constexpr std::string_view ANIMATOR_ROTATER = "Rotate R";
    static constexpr std::string_view ANIMATOR_WALKING = "Walking";
    static constexpr std::string_view ANIMATOR_AIM = "Aiming";
    static constexpr std::string_view ANIMATOR_NOAIM = "NoAiming";
    static constexpr std::string_view ANIMATOR_SHOOT = "Fire";
    static constexpr std::string_view ANIMATOR_IDLE = "Go Idle";
    static constexpr std::string_view ANIMATOR_DODGING = "Dodging";

    /// True exactly while this is its master's current module.
    bool Active() const { return active; }
    /// Free for the module's own use.
    bool Initialized = false;

    /// One frame of behaviour, `delta` in seconds.
    virtual void Act(float delta) = 0;
    /// Loses the current slot.
    virtual void Interrupt() = 0;
    /// Has done its job, as a search that has ended.
    virtual bool isFinished() = 0;
    /// The enemy has died.
    virtual void Disable() = 0;

protected:
    void OnEnable() override;

private:
    friend class MasterFSM;
    void OnDeath(float, Vec3);

    bool active = false;
};

/// The kind of module that moves an enemy about while nothing has drawn its attention.
class MovementModFSM : public ModuleFSM {
public:
    void Setup(const std::shared_ptr<IDataProvider>&) override {}
    /// The yaw in degrees that the movement holds, to come back to after a search.
    virtual float GetPrevAng() = 0;
};

/// The kind of module that fights the target.
class ShootingModFSM : public ModuleFSM {
public:
    void Setup(const std::shared_ptr<IDataProvider>&) override {}
    /// Restores the vision cone after a hit reaction.
    virtual void ResetFieldOfView() = 0;
};

/// The kind of module that hears noises, takes alarms and searches.
class HearAlertModFSM : public ModuleFSM {
public:
    void Setup(const std::shared_ptr<IDataProvider>&) override {}
    virtual bool CanHear(Vec3 noisePos) = 0;
    virtual void Hear(Vec3 noisePos) = 0;
    /// The level alarm; `retranslation` says that another guard passed it on.
    virtual void Alert(Vec3 position, bool retranslation) = 0;
    virtual bool IsAlerted() = 0;
};

/// The kind of module that reacts to a hit that a tough enemy survives.
class BossPhasesModFSM : public ModuleFSM {
public:
    void Setup(const std::shared_ptr<IDataProvider>&) override {}
    virtual void Hit(Vec3 hitImpulse) = 0;
};

/// An enemy: a master state machine that is also a unit of role `Terrorist`. It begins in its movement module, and
/// reports its hits and its death to the enemy registry.
class EnemyFSM : public MasterFSM, public IUnit {
public:
    Event<IUnit&>& EventDeath() override { return eventDeath; }
    Vec3 Position() const override { return GetTransform().Position(); }
    Vec3 Velocity() const override { return Vec3(0); }
    UnitRole Role() const override { return UnitRole::Terrorist; }
    Ref<Transform> HitBone() const override;
    float VisionReducement() const override { return 1; }
    void GetHit(float damage, Vec3 killImpulse) override;

    /// The level alarm reached this enemy: unless it is fighting, or has no hearing module, it searches toward the
    /// noise.
    virtual void Alert(Vec3 noisePos);

    const Ref<MovementModFSM>& GetMovement() const { return moving; }
    const Ref<ShootingModFSM>& GetShooting() const { return shooting; }
    const Ref<HearAlertModFSM>& GetHearing() const { return hearing; }
    const Ref<TargetingModFSM>& GetTargeting() const { return targeting; }
    const Ref<Damageable>& GetDamageable() const { return damageable; }
    const Ref<EnemyRagdoll>& GetRagdoll() const { return ragdoll; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override { Cycle(Time::Delta()); }
    /// The variant's transition table, once a frame while the enemy is on.
    virtual void Cycle(float delta) = 0;

    Ref<MovementModFSM> moving;
    Ref<HearAlertModFSM> hearing;
    Ref<ShootingModFSM> shooting;
    Ref<TargetingModFSM> targeting;
    Ref<Damageable> damageable;
    Ref<EnemyRagdoll> ragdoll;

private:
    void OnDamaged(float damage, Vec3 impulse);
    void OnDied(float damage, Vec3 impulse);

    Event<IUnit&> eventDeath;
};

} // namespace topfloor
