#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "combat/modifiers/WeaponModificationSO.h"
#include "combat/weapons/GenericRangedGameplay.h"

namespace topfloor {

class PlayerProjectile;

/// A stat's new value, of whichever kind the stat takes.
using ModifyData = std::variant<int, float, GenericRangedGameplay::ShootType, GenericRangedGameplay::ShootStyle,
                                Ref<PlayerProjectile>>;

/// The value inside `data`; throws std::bad_cast when it is of another kind.
template <class T>
T Unbox(const ModifyData& data) {
    if (const T* value = std::get_if<T>(&data)) return *value;
    throw std::bad_cast();
}

/// Overrides stats of the weapon, when it is attached, and of every projectile that the weapon launches. Values
/// replace; a later entry for the same stat wins.
class WeaponStatsModSO : public WeaponModificationSO {
public:
    enum class DataType { Int = 0, Float = 1, ShootType = 2, ShootStyle = 3, PlayerProjectileLink = 4 };
    enum class WeaponModifyType {
        ShootType = 0,
        BulletsPerShot = 1,
        ProjectileToShoot = 2,
        ShootStyle = 3,
        ShootSpreadAngle = 4,
        TimeBetweenShots = 5,
        HitImpulse = 6,
        PiercingShot = 7,
    };
    enum class ProjectileModifyType { FlightSpeed = 0, WallBounceN = 1, BouncesN = 2, BounceDistance = 3 };

    /// One stat and its value. The data type follows from the stat.
    struct ModifyElement {
        static void Describe(Fields<ModifyElement>& fields);

        bool WeaponModify() const { return weaponModify; }
        WeaponStatsModSO::WeaponModifyType WeaponModifyType() const { return weaponModifyType; }
        WeaponStatsModSO::ProjectileModifyType ProjectileModifyType() const { return projectileModifyType; }

        /// The value of the field that `dataType` names.
        ModifyData GetData() const;
        /// Stores into the field that `dataType` names; throws std::bad_cast for a value of another kind.
        void SetData(const ModifyData& data);
        void SetDataType(DataType type) { dataType = type; }

        bool weaponModify = true;
        WeaponStatsModSO::WeaponModifyType weaponModifyType = WeaponStatsModSO::WeaponModifyType::ShootType;
        WeaponStatsModSO::ProjectileModifyType projectileModifyType =
            WeaponStatsModSO::ProjectileModifyType::FlightSpeed;
        DataType dataType = DataType::Int;
        int dataInt = 0;
        float dataFloat = 0;
        GenericRangedGameplay::ShootType dataShootType = GenericRangedGameplay::ShootType::Instant;
        GenericRangedGameplay::ShootStyle dataShootStyle = GenericRangedGameplay::ShootStyle::Fan;
        Ref<PlayerProjectile> dataProjectile;
    };

    static void Describe(Fields<WeaponStatsModSO>& fields);

    /// Throws std::out_of_range naming "mod" for a stat outside the list.
    static DataType GetDataTypeForWeaponModify(WeaponModifyType mod);
    static DataType GetDataTypeForProjectileModify(ProjectileModifyType mod);

    void OnUpgradeApply(WeaponGameplay& weapon) override;
    void OnProjectileLaunch(const Ref<WeaponGameplay>& weapon, const Ref<PlayerProjectile>& projectile,
                            const Ref<ITargetable>& target) override;
    void OnHit(const Ref<WeaponGameplay>&, const Ref<PlayerProjectile>&, const Ref<ITargetable>&) override {}

    std::vector<ModifyElement> modifies;

protected:
    /// Derives every element's data type from its stat, as content states only the stat and its value.
    void OnEnable() override;
};

} // namespace topfloor
