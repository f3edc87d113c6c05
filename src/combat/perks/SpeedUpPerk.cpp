/*
 * Multiplies the agent's base forward speed once, when the perk starts.
 */
#include "combat/perks/SpeedUpPerk.h"

#include "combat/player/Character.h"
#include "flow/levels/GameConnector.h"
#include "framework/DLog.h"

namespace topfloor {

void SpeedUpPerk::Describe(Fields<SpeedUpPerk>& fields) {
    fields.Inherit<PlayerItem>();
    fields.Add("speedupK", &SpeedUpPerk::speedupK);
}

void SpeedUpPerk::Start() {
    DLog::Log("Speeding up!", DLog::Level::Normal, this);
    if (!GameConnector::instance) return;
    // A base speed of 5 becomes 6.25 with the default factor; a second start would multiply the
    // raised value again.
    if (const Ref<Character>& agent = GameConnector::Player())
        agent->SetBaseForwardSpeed(agent->BaseForwardSpeed() * speedupK);
}

} // namespace topfloor
