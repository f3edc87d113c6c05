#pragma once

#include "engine/core/Ref.h"

namespace topfloor {

class ITargetable;
class PlayerProjectile;
class WeaponGameplay;

/// A change to how a player weapon behaves. The weapon tells it once when it is attached, and then of every
/// projectile it launches and every hit of its shots.
class IWeaponModification {
public:
    virtual ~IWeaponModification() = default;

    virtual void OnUpgradeApply(WeaponGameplay& weapon) = 0;
    /// `target` is the aimed target, none for a shot in a direction.
    virtual void OnProjectileLaunch(const Ref<WeaponGameplay>& weapon, const Ref<PlayerProjectile>& projectile,
                                    const Ref<ITargetable>& target) = 0;
    /// `projectile` is none for an instant shot; `target` is none when a projectile ended in a wall.
    virtual void OnHit(const Ref<WeaponGameplay>& weapon, const Ref<PlayerProjectile>& projectile,
                       const Ref<ITargetable>& target) = 0;
};

} // namespace topfloor
