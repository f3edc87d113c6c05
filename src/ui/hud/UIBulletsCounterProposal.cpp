/*
 * Polls for its data instead of being told of changes. Start decides once whether the label stays,
 * which takes both finite ammo and a secondary weapon, and Update rereads weapon and shots on even
 * frames. The weapon is not kept between reads, so a swapped one shows at the next refresh.
 */
#include "ui/hud/UIBulletsCounterProposal.h"

#include <string>

#include "combat/player/PlayerStatsHandler.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

namespace {

/// Below this share of the magazine the count turns to the low colour.
constexpr float lowShare = 0.4f;

// Empty when there is no inventory; both callers test the result before using it.
Ref<PlayerWeapon> SecondaryWeapon() {
    if (!PlayerInventory::instance) return nullptr;
    return PlayerInventory::instance->GetSecondaryWeaponSlot().item.As<PlayerWeapon>();
}

} // namespace

void UIBulletsCounterProposal::Describe(Fields<UIBulletsCounterProposal>& fields) {
    fields.Require("bulletsImg", &UIBulletsCounterProposal::bulletsImg);
    fields.Require("bulletsAmountText", &UIBulletsCounterProposal::bulletsAmountText);
    fields.Add("fullAmmo", &UIBulletsCounterProposal::fullAmmo);
    fields.Add("highAmmo", &UIBulletsCounterProposal::highAmmo);
    fields.Add("lowAmmo", &UIBulletsCounterProposal::lowAmmo);
}

void UIBulletsCounterProposal::Start() {
    if (RemoteConfigInitter::FiniteAmmo() && SecondaryWeapon()) {
        UpdateBullets();
    } else {
        GetObject().SetActive(false);
    }
}

void UIBulletsCounterProposal::Update() {
    // Every other frame is often enough for a count that changes by single shots.
    if (Time::Frame() % 2 == 0) UpdateBullets();
}

void UIBulletsCounterProposal::UpdateBullets() {
    const Ref<PlayerWeapon> weapon = SecondaryWeapon();
    // With the weapon gone, the label keeps its last picture and count.
    if (!weapon) return;
    bulletsImg->SetSprite(weapon->descriptionSprite);
    // Without a connector or player stats the count reads 0.
    const int ammo = GameConnector::instance && GameConnector::PlayerStats() ? GameConnector::PlayerStats()->Ammo() : 0;
    const int max = weapon->GetMaxAmmo();
    bulletsAmountText->SetText(std::to_string(ammo));
    // The full colour is tested first and allows one missing shot. For a magazine of 12, 11 and 12
    // are full, 5 to 10 high, and 0 to 4 low, being under 4.8.
    bulletsAmountText->SetColor(max - ammo <= 1 ? fullAmmo : max * lowShare > ammo ? lowAmmo : highAmmo);
}

} // namespace topfloor
