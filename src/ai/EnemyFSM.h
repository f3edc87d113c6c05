#pragma once

#include <string_view>

#include "combat/Units.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Damageable;
class EnemyRagdoll;
class ModuleFSM;
class MovementModFSM;

/// A state machine that hands one current slot among its behaviour modules. It switches itself off when the hit
/// points on its object die.
class MasterFSM : public Behaviour {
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

/// One behaviour of an enemy. Only its master's current module acts.
class ModuleFSM : public Behaviour {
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
    bool Initialized = false;

    /// One frame of behaviour.
    virtual void Act(float delta) = 0;
    /// Loses the current slot.
    virtual void Interrupt() = 0;
    /// Has done its job.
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

/// The kind of module that moves an enemy about.
class MovementModFSM : public ModuleFSM {
public:
    /// The yaw in degrees that the movement holds, to come back to after a search.
    virtual float GetPrevAng() = 0;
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

    const Ref<MovementModFSM>& GetMovement() const { return moving; }
    const Ref<Damageable>& GetDamageable() const { return damageable; }
    const Ref<EnemyRagdoll>& GetRagdoll() const { return ragdoll; }

protected:
    void Start() override;
    void Update() override { Cycle(Time::Delta()); }
    /// The variant's transition table, once a frame while the enemy is on.
    virtual void Cycle(float delta) = 0;

    Ref<MovementModFSM> moving;
    Ref<Damageable> damageable;
    Ref<EnemyRagdoll> ragdoll;

private:
    void OnDamaged(float damage, Vec3 impulse);
    void OnDied(float damage, Vec3 impulse);

    Event<IUnit&> eventDeath;
};

} // namespace topfloor
