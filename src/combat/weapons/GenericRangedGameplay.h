#pragma once

#include <vector>

#include "combat/weapons/WeaponGameplay.h"
#include "engine/routine/Routine.h"

namespace topfloor {

struct RaycastHit;
class WeaponSkinX;

/// The base of guns and throwing knives. An attack fires one shot at the target, or a burst whose side shots fly
/// off at an angle and snap onto any other target close to their line. A shot is instant (a ray with a tracer), a
/// homing projectile, or a thrown copy of the weapon in the hand.
class GenericRangedGameplay : public WeaponGameplay {
public:
    enum class ShootType { Instant = 0, Projectile = 1, Throwable = 2 };
    enum class ShootStyle { Fan = 0, Random = 1 };

    /// The height at which shots start, in the world.
    static constexpr float projectileGlobalY = 1.0f;
    /// How long the arms stay aimed after the last shot of an attack.
    static constexpr float shootingAdditionalTime = 0.33f;
    /// When and how fast a thrown weapon grows back in the hand, as parts of the cooldown.
    static constexpr float scaleDelayOnAttackK = 0.3f;
    static constexpr float scaleDurationOnAttackK = 0.3f;

    static void Describe(Fields<GenericRangedGameplay>& fields);

    bool IsRanged() const override { return true; }
    bool HasInverseKinematics() const override { return shootType != ShootType::Throwable; }
    void Attack(const Ref<Damageable>& target, LayerMask newCharacterMask, LayerMask newObstacleMask,
                LayerMask newGlassMask, std::int32_t newTargetsRole) override;
    float GetAttackTime() const override;
    bool IsAutomatic() const override;

    bool IsMultiple() const { return bulletsPerShot > 1; }
    void SetShootListener(const Callback<>& onShoot) { EventShoot += onShoot; }

    ShootType GetShootType() const { return shootType; }
    int BulletsPerShot() const { return bulletsPerShot; }
    const Ref<PlayerProjectile>& ProjectileToShoot() const { return projectileToShoot; }
    ShootStyle GetShootStyle() const { return shootStyle; }
    float ShootSpreadAngle() const { return shootSpreadAngle; }
    float TimeBetweenShots() const { return timeBetweenShots; }
    float HitImpulse() const { return hitImpulse; }
    bool PiercingShot() const { return piercingShot; }

    /// Raised for every shot at a target.
    Event<> EventShoot;

protected:
    void Awake() override;

    void ShootToTar(const Ref<ITargetable>& target);
    /// A side shot of a burst, `deviationFromTargetAngle` degrees anticlockwise off the line to the main target.
    void ShootToDir(const Ref<ITargetable>& antiTarget, float deviationFromTargetAngle, int bulletStreakN);
    Routine Burst(Ref<ITargetable> target);

    /// Where a shot along `direction` starts: as far out as the muzzle, at shot height.
    Vec3 StartPoint(Vec3 direction) const;
    Vec3 DirectionTo(const Ref<ITargetable>& target) const;
    void ShootInstant(bool toDir, const Ref<ITargetable>& target, Vec3 direction);
    Ref<PlayerProjectile> LaunchProjectile(bool toDir, const Ref<ITargetable>& target, Vec3 direction);
    void ThrowProjectile(bool toDir, const Ref<ITargetable>& target, Vec3 direction);
    float BreakGlass(Vec3 direction);
    float HitScan(Vec3 direction, const Ref<ITargetable>& ignored);
    void HitTargetable(const Ref<ITargetable>& target);
    void OnProjectileHit(const Ref<PlayerProjectile>& projectile, const Ref<ITargetable>& target);
    /// Breaks the pane that a shot's ray met, if it gives way to shots.
    static void BreakHit(const RaycastHit& hit, Vec3 direction);
    /// A shot that found a second target slows the game down for a moment.
    static void GoSlowMo();

    ShootType shootType = ShootType::Instant;
    int bulletsPerShot = 1;
    Ref<PlayerProjectile> projectileToShoot;
    ShootStyle shootStyle = ShootStyle::Fan;
    float shootSpreadAngle = 0;
    float timeBetweenShots = 0;
    float hitImpulse = 10;
    bool piercingShot = false;
    float autoAimMaxFix = 0;
    Ref<WeaponSkinX> weaponSkin;
    LayerMask characterMask;
    LayerMask obstacleMask;
    LayerMask glassMask;
    std::int32_t targetsRole = 0;
};

} // namespace topfloor
