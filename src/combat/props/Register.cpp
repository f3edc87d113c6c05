/*
 * Adds the component classes of this folder to the caller's registry, the breakable props in one
 * call and the reactions to damage and death in another.
 */
#include "combat/props/Register.h"

#include "combat/props/Balloon.h"
#include "combat/props/BloodStains.h"
#include "combat/props/BreakableWall.h"
#include "combat/props/DisableObjectsOnDeath.h"
#include "combat/props/DisableSilhouetteOnDeath.h"
#include "combat/props/EffectsOnDamage.h"
#include "combat/props/EffectsOnDeath.h"
#include "combat/props/ExplosiveBarrel.h"
#include "combat/props/GlassScript.h"
#include "combat/props/LootOnDeath.h"
#include "combat/props/PropsScript.h"
#include "combat/props/SoundsOnDamage.h"

namespace topfloor {

// Classes are passed as template arguments, so a new one needs its include above as well as a
// place in a list.
void RegisterCombatProps(ClassRegistry& classes) {
    classes.Add<GlassScript, BreakableWall, PropsScript, Balloon, ExplosiveBarrel>();
    classes.Add<EffectsOnDamage, EffectsOnDeath, SoundsOnDamage, DisableObjectsOnDeath, DisableSilhouetteOnDeath,
                LootOnDeath, BloodStains>();
}

} // namespace topfloor
