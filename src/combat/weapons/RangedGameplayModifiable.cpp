/*
 * Overwrites a ranged weapon's stats one at a time, and attaches the weapon's own modifications
 * when it starts. Start passes each entry of intrinsicMods to ApplyModification, which shows it
 * the weapon at once and subscribes it to later hits and launches.
 */
#include "combat/weapons/RangedGameplayModifiable.h"

#include "combat/weapons/PlayerProjectile.h"

namespace topfloor {

void RangedGameplayModifiable::Describe(Fields<RangedGameplayModifiable>& fields) {
    fields.Inherit<GenericRangedGameplay>();
    fields.Add("intrinsicMods", &RangedGameplayModifiable::intrinsicMods);
}

void RangedGameplayModifiable::Start() {
    // Attached as upgrades are, but not kept among them: the weapon does not count as upgraded.
    for (const Ref<WeaponModificationSO>& modification : intrinsicMods) ApplyModification(modification);
}

void RangedGameplayModifiable::ApplyStatsModification(WeaponStatsModSO::WeaponModifyType modifyType,
                                                      const ModifyData& modifyData) {
    using Type = WeaponStatsModSO::WeaponModifyType;
    // Each case replaces the stat outright, so when two modifications set the same stat, the one
    // applied last wins.
    switch (modifyType) {
        case Type::ShootType: shootType = Unbox<ShootType>(modifyData); return;
        case Type::BulletsPerShot: bulletsPerShot = Unbox<int>(modifyData); return;
        case Type::ProjectileToShoot: projectileToShoot = Unbox<Ref<PlayerProjectile>>(modifyData); return;
        case Type::ShootStyle: shootStyle = Unbox<ShootStyle>(modifyData); return;
        case Type::ShootSpreadAngle: shootSpreadAngle = Unbox<float>(modifyData); return;
        case Type::TimeBetweenShots: timeBetweenShots = Unbox<float>(modifyData); return;
        case Type::HitImpulse: hitImpulse = Unbox<float>(modifyData); return;
        // The flag travels as an int: 1 turns piercing on, and any other number, 2 included, turns
        // it off.
        case Type::PiercingShot: piercingShot = Unbox<int>(modifyData) == 1; return;
    }
    throw std::out_of_range("modifyType");
}

} // namespace topfloor
