/*
 * Carries a list of stat changes and hands them to a weapon or to its projectiles. OnEnable works
 * out which data field an element uses, and GetData and SetData depend on that choice. Elements
 * marked `weaponModify` are applied in OnUpgradeApply and the others in OnProjectileLaunch, so one
 * list can mix both.
 */
#include "combat/modifiers/WeaponStatsModSO.h"

#include "combat/weapons/PlayerProjectile.h"
#include "combat/weapons/RangedGameplayModifiable.h"

namespace topfloor {

void WeaponStatsModSO::ModifyElement::Describe(Fields<ModifyElement>& fields) {
    fields.Add("weaponModify", &ModifyElement::weaponModify);
    fields.Add("weaponModifyType", &ModifyElement::weaponModifyType);
    fields.Add("projectileModifyType", &ModifyElement::projectileModifyType);
    // OnEnable overwrites this from the modify type, so the value from content does not last.
    fields.Add("dataType", &ModifyElement::dataType);
    fields.Add("dataInt", &ModifyElement::dataInt);
    fields.Add("dataFloat", &ModifyElement::dataFloat);
    fields.Add("dataShootType", &ModifyElement::dataShootType);
    fields.Add("dataShootStyle", &ModifyElement::dataShootStyle);
    fields.Add("dataProjectile", &ModifyElement::dataProjectile);
}

// Only the field that `dataType` names is read: an element of type Int with `dataInt` 3 and
// `dataFloat` 0.5 yields 3. A value outside the enum reaches the throw.
ModifyData WeaponStatsModSO::ModifyElement::GetData() const {
    switch (dataType) {
        case DataType::Int: return dataInt;
        case DataType::Float: return dataFloat;
        case DataType::ShootType: return dataShootType;
        case DataType::ShootStyle: return dataShootStyle;
        case DataType::PlayerProjectileLink: return dataProjectile;
    }
    throw std::out_of_range("dataType");
}

void WeaponStatsModSO::ModifyElement::SetData(const ModifyData& data) {
    // `data` must hold the type that `dataType` names, so the data type has to be set first; the
    // other fields keep their values.
    switch (dataType) {
        case DataType::Int: dataInt = Unbox<int>(data); return;
        case DataType::Float: dataFloat = Unbox<float>(data); return;
        case DataType::ShootType: dataShootType = Unbox<GenericRangedGameplay::ShootType>(data); return;
        case DataType::ShootStyle: dataShootStyle = Unbox<GenericRangedGameplay::ShootStyle>(data); return;
        case DataType::PlayerProjectileLink: dataProjectile = Unbox<Ref<PlayerProjectile>>(data); return;
    }
    throw std::out_of_range("dataType");
}

void WeaponStatsModSO::Describe(Fields<WeaponStatsModSO>& fields) {
    fields.Add("modifies", &WeaponStatsModSO::modifies);
}

// Each case must name the type that the receiver of the modification expects. A new modify type
// needs a case here, or OnEnable throws when it meets one.
WeaponStatsModSO::DataType WeaponStatsModSO::GetDataTypeForWeaponModify(WeaponModifyType mod) {
    switch (mod) {
        case WeaponModifyType::ShootType: return DataType::ShootType;
        case WeaponModifyType::BulletsPerShot: return DataType::Int;
        case WeaponModifyType::ProjectileToShoot: return DataType::PlayerProjectileLink;
        case WeaponModifyType::ShootStyle: return DataType::ShootStyle;
        case WeaponModifyType::ShootSpreadAngle: return DataType::Float;
        case WeaponModifyType::TimeBetweenShots: return DataType::Float;
        case WeaponModifyType::HitImpulse: return DataType::Float;
        case WeaponModifyType::PiercingShot: return DataType::Int;
    }
    throw std::out_of_range("mod");
}

WeaponStatsModSO::DataType WeaponStatsModSO::GetDataTypeForProjectileModify(ProjectileModifyType mod) {
    switch (mod) {
        case ProjectileModifyType::FlightSpeed: return DataType::Float;
        // ShardsGenerationModSO applies this one directly with an int, so a change of type here
        // must be made there too.
        case ProjectileModifyType::WallBounceN: return DataType::Int;
        case ProjectileModifyType::BouncesN: return DataType::Int;
        case ProjectileModifyType::BounceDistance: return DataType::Float;
    }
    throw std::out_of_range("mod");
}

void WeaponStatsModSO::OnEnable() {
    for (ModifyElement& element : modifies) {
        // `weaponModify` decides which of the two modify types counts; the other is ignored.
        element.SetDataType(element.weaponModify ? GetDataTypeForWeaponModify(element.weaponModifyType)
                                                 : GetDataTypeForProjectileModify(element.projectileModifyType));
    }
}

void WeaponStatsModSO::OnUpgradeApply(WeaponGameplay& weapon) {
    // The pointer cast gives null for a weapon of another class, which is then left unchanged
    // without an error.
    auto* modifiable = dynamic_cast<RangedGameplayModifiable*>(&weapon);
    if (!modifiable) return;
    for (const ModifyElement& element : modifies) {
        if (element.weaponModify) modifiable->ApplyStatsModification(element.weaponModifyType, element.GetData());
    }
}

void WeaponStatsModSO::OnProjectileLaunch(const Ref<WeaponGameplay>&, const Ref<PlayerProjectile>& projectile,
                                          const Ref<ITargetable>&) {
    if (!projectile) return;
    // Applied in list order to this projectile alone, so each launch repeats it.
    for (const ModifyElement& element : modifies) {
        if (!element.weaponModify) projectile->ApplyModification(element.projectileModifyType, element.GetData());
    }
}

} // namespace topfloor
