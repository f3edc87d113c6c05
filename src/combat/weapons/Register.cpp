/*
 * Adds the player's weapon, projectile, skin and modification classes to the class registry.
 */
#include "combat/weapons/Register.h"

#include "combat/modifiers/ExplosionOnHitModSO.h"
#include "combat/modifiers/ShardsGenerationModSO.h"
#include "combat/modifiers/WeaponStatsModSO.h"
#include "combat/weapons/FirearmSkin.h"
#include "combat/weapons/MeleeSkin.h"
#include "combat/weapons/MeleeWeaponGameplay.h"
#include "combat/weapons/PlayerProjectile.h"
#include "combat/weapons/RangedGameplayModifiable.h"
#include "combat/weapons/ThrowableSkin.h"

namespace topfloor {

void RegisterCombatWeapons(ClassRegistry& classes) {
    // The bases GenericRangedGameplay and WeaponSkinX are not added here; their fields come in
    // through Inherit in the Describe of a derived class.
    classes.Add<MeleeWeaponGameplay, RangedGameplayModifiable, PlayerProjectile>();
    classes.Add<FirearmSkin, MeleeSkin, ThrowableSkin>();
    classes.Add<WeaponStatsModSO, ExplosionOnHitModSO, ShardsGenerationModSO>();
}

} // namespace topfloor
