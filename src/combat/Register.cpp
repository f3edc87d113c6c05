#include "combat/Register.h"

#include "combat/Damageable.h"
#include "combat/Units.h"
#include "combat/enemy/GrenadeLauncher.h"
#include "combat/enemy/ProjectilePredictionManager.h"
#include "combat/perks/Register.h"
#include "combat/player/Register.h"
#include "combat/props/Register.h"
#include "combat/trails/ArmorGlowScript.h"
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
}

} // namespace topfloor
