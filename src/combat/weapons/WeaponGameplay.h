#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class Damageable;
class IWeaponModification;
class ITargetable;
class PlayerProjectile;
class WeaponModificationSO;

/// The gameplay half of a player weapon: what the attack driver needs to time and aim attacks, the ammunition and
/// upgrade flags that the shop reads, and the two events through which modifications act on hits and launches.
class WeaponGameplay : public Behaviour {
public:
    /// The weapon, the projectile (none for an instant shot) and the target (none for a shot in a direction, or a
    /// projectile that ended in a wall).
    using HitDelegate = Event<Ref<WeaponGameplay>, Ref<PlayerProjectile>, Ref<ITargetable>>;
    using ProjectileLaunchDelegate = Event<Ref<WeaponGameplay>, Ref<PlayerProjectile>, Ref<ITargetable>>;

    static void Describe(Fields<WeaponGameplay>& fields);

    virtual bool IsRanged() const = 0;
    /// Whether the attack driver aims the arms at the target with the aim solver.
    virtual bool HasInverseKinematics() const = 0;
    /// Strikes at the target with the driver's layer masks and the role mask of what may be hit.
    virtual void Attack(const Ref<Damageable>& target, LayerMask characterMask, LayerMask obstacleMask,
                        LayerMask glassMask, std::int32_t targetsRole) = 0;
    /// How long after the strike the arms stay aimed.
    virtual float GetAttackTime() const = 0;
    virtual bool IsAutomatic() const { return false; }
    /// Keeps the list and applies each of them in order; a modification applied twice acts twice.
    virtual void UpgradeWith(const std::vector<Ref<IWeaponModification>>& newUpgrades);

    /// Attaches one modification: it sees the weapon at once, then hears every hit and launch.
    void ApplyModification(const Ref<IWeaponModification>& modification);

    bool InfiniteAmmo() const { return infiniteAmmo; }
    bool Upgradable() const { return upgradable; }
    bool Upgraded() const { return !upgrades.empty(); }
    float AttackCD() const { return attackCD; }
    float AttackDelay() const { return attackDelay; }
    float AttackDistance() const { return attackDistance * AttackDistanceK; }
    float MagneticK() const { return magneticK; }
    float MagneticMaxDist() const { return magneticMaxDist; }
    const std::vector<Ref<IWeaponModification>>& Upgrades() const { return upgrades; }

    bool infiniteAmmo = false;
    bool upgradable = false;
    float attackCD = 1;
    float attackDelay = 0.2f;
    float attackDistance = 2;
    float magneticK = 0;
    float magneticMaxDist = 0;
    std::vector<Ref<IWeaponModification>> upgrades;
    HitDelegate EventOnHit;
    ProjectileLaunchDelegate EventOnProjectileLaunch;
    /// A multiplier of the reach that the developer panel sets.
    float AttackDistanceK = 1;
};

} // namespace topfloor
