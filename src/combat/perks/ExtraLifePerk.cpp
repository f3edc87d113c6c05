/*
 * Ties the extra life to a stored flag: buying clears it, and a level start that finds it clear
 * puts the behaviour on the agent and arms it. The flag is set when the life is spent, by
 * ExtraLifePerkBehaviour.
 */
#include "combat/perks/ExtraLifePerk.h"

#include "combat/perks/ExtraLifePerkBehaviour.h"
#include "combat/player/Character.h"
#include "economy/PlayerInventory.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "framework/FrameworkExtensions.h"

namespace topfloor {

void ExtraLifePerk::Describe(Fields<ExtraLifePerk>& fields) {
    fields.Inherit<PlayerItem>();
    fields.Add("effectOnDeath", &ExtraLifePerk::effectOnDeath);
    fields.Add("effectDelay", &ExtraLifePerk::effectDelay);
    fields.Add("wakeUpDelay", &ExtraLifePerk::wakeUpDelay);
}

void ExtraLifePerk::Bought() {
    PlayerPerk::Bought();
    Prefs::DeleteKey(PlayerInventory::PREF_REVIVE_USED);
}

void ExtraLifePerk::Start() {
    // A missing key reads as 0, meaning the life is unspent.
    if (Prefs::GetInt(PlayerInventory::PREF_REVIVE_USED, 0) != 0) return;
    if (!GameConnector::instance || !GameConnector::Player()) return;
    // An agent that already carries the behaviour keeps that one and is set up again.
    const Ref<ExtraLifePerkBehaviour> life =
        FrameworkExtensions::AddOrGetComponent<ExtraLifePerkBehaviour>(GameConnector::Player()->GetObject());
    life->Setup(effectOnDeath, effectDelay, wakeUpDelay);
}

} // namespace topfloor
