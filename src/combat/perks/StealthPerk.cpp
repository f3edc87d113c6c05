#include "combat/perks/StealthPerk.h"

#include "combat/player/Character.h"
#include "combat/player/GameInputProvider.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/player/PlayerTargetUnit.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void StealthPerk::Start() {
    started = true;
    if (GameConnector::instance) {
        agent = GameConnector::Player();
        stats = GameConnector::PlayerStats();
        unit = GameConnector::PlayerUnit();
    }
    // The revive brings the perk back, so this one subscription outlives the perk's being switched off.
    if (stats) stats->EventRevive += {this, &StealthPerk::OnRevive};
    Listen(true);
}

void StealthPerk::OnEnable() {
    PlayerPerk::OnEnable();
    if (started) Listen(true);
}

void StealthPerk::OnDisable() {
    PlayerPerk::OnDisable();
    if (started) Listen(false);
}

void StealthPerk::Listen(bool on) {
    if (const Ref<GameInputProvider>& input = GameInputProvider::Instance()) {
        if (on) {
            input->EventInputMoveBegin += {this, &StealthPerk::OnMoveBegin};
            input->EventInputMoveEnd += {this, &StealthPerk::OnMoveEnd};
        } else {
            input->EventInputMoveBegin -= {this, &StealthPerk::OnMoveBegin};
            input->EventInputMoveEnd -= {this, &StealthPerk::OnMoveEnd};
        }
    }
    if (stats) {
        if (on) {
            stats->EventDeath += {this, &StealthPerk::OnDeath};
        } else {
            stats->EventDeath -= {this, &StealthPerk::OnDeath};
        }
    }
}

void StealthPerk::OnMoveBegin() {
    if (IsEnabled() && visibilityState == VisibilityState::Invisible) MakeVisible();
}

void StealthPerk::OnMoveEnd() {
    if (IsEnabled() && visibilityState == VisibilityState::Visible) MakeInvisible(false);
}

void StealthPerk::OnDeath() {
    if (visibilityState == VisibilityState::Invisible) MakeVisible();
    SetEnabled(false);
}

void StealthPerk::MakeVisible() {
    visibilityState = VisibilityState::Visible;
    if (unit) unit->SetRole(UnitRole::Player);
    if (agent) agent->SetVisible(true);
}

void StealthPerk::MakeInvisible(bool) {
    if (unit) unit->SetRole(UnitRole::None);
    visibilityState = VisibilityState::Invisible;
    if (agent) agent->SetVisible(false);
}

} // namespace topfloor
