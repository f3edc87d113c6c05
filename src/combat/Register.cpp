/*
 * Fills the class registry for combat in one call. The player, perk, weapon and prop groups
 * register themselves through their own functions; the classes added directly here are the unit
 * registry, hit points, enemy grenades and character modifiers.
 */
#include "combat/Register.h"

#include "combat/Damageable.h"
#include "combat/Units.h"
#include "combat/enemy/GrenadeBoss.h"
#include "combat/enemy/GrenadeLauncher.h"
#include "combat/enemy/ProjectilePredictionManager.h"
#include "combat/modifiers/CharacterModifiersModule.h"
#include "combat/modifiers/FreezeCharacterModifier.h"
#include "combat/modifiers/Freezingg.h"
#include "combat/modifiers/ToxicCharacterModifier.h"
#include "combat/modifiers/ToxicZone.h"
#include "combat/perks/Register.h"
#include "combat/player/Register.h"
#include "combat/props/Register.h"
#include "combat/trails/ArmorGlowScript.h"
#include "combat/trails/BossToxicTrail.h"
#include "combat/weapons/Register.h"

namespace topfloor {

void RegisterCombat(ClassRegistry& classes) {
    RegisterCombatPlayer(classes);
    RegisterCombatPerks(classes);
    RegisterCombatWeapons(classes);
    RegisterCombatProps(classes);
    classes.Add<UnitsManager, Damageable, ArmorGlowScript>();
    // Developer tools for enemy fire: a grenade thrown from the keyboard, and a hidden world to fly predictions in.
    classes.Add<GrenadeLauncher, ProjectilePredictionManager>();
    classes.Add<GrenadeBoss, BossToxicTrail>();
    // The general modifier is listed beside the freeze and toxic ones, together with the module
    // and the zone classes, so each can be looked up by itself.
    classes.Add<CharacterModifier, FreezeCharacterModifier, ToxicCharacterModifier, CharacterModifiersModule, ToxicZone,
                Freezingg>();
}

} // namespace topfloor
