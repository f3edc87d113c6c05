/*
 * Makes the perk classes known to the class registry in a single call, together with the
 * behaviours, the perks' holder and the stealth look asset.
 */
#include "combat/perks/Register.h"

#include "combat/perks/DisguisePerk.h"
#include "combat/perks/ExtraLifePerk.h"
#include "combat/perks/ExtraLifePerkBehaviour.h"
#include "combat/perks/HackPerk.h"
#include "combat/perks/HidingModel.h"
#include "combat/perks/JammerPerk.h"
#include "combat/perks/JammerPerkBehaviour.h"
#include "combat/perks/MarketingStealthPerkItemSO.h"
#include "combat/perks/PerksHolder.h"
#include "combat/perks/SpeedUpPerk.h"
#include "combat/perks/StealthPerk.h"

namespace topfloor {

// A new perk class, and any behaviour it puts on the agent, belongs in this list beside its
// include.
void RegisterCombatPerks(ClassRegistry& classes) {
    classes.Add<PerksHolder, StealthPerk, DisguisePerk, HackPerk, JammerPerk, JammerPerkBehaviour, SpeedUpPerk,
                ExtraLifePerk, ExtraLifePerkBehaviour, HidingModel, MarketingStealthPerkItemSO>();
}

} // namespace topfloor
