/*
 * Drives the weapon button from the player's ammunition. InitWeaponButton decides whether the
 * button appears at all and subscribes UpdateAmmo to the ammunition event; when the count reaches
 * zero, that starts the delayed exit through HideButton and Leave. GetTheGun is separate: it flips
 * the drawn state on a tap and tells the character and the listeners.
 */
#include "ui/hud/UIWeaponButtonNode.h"

#include <string>

#include "combat/player/PlayerStatsHandler.h"
#include "economy/AudioManager.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/levels/GameConnector.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIButton.h"

namespace topfloor {

namespace {

constexpr float ammoBump = 1.35f;
constexpr float ammoBumpTime = 0.3f;
constexpr float leaveScale = 0.2f;
constexpr float leaveTime = 0.3f;

Ref<PlayerItem> SecondaryWeapon() {
    return PlayerInventory::instance ? PlayerInventory::instance->GetSecondaryWeaponSlot().item : nullptr;
}

} // namespace

void UIWeaponButtonNode::Describe(Fields<UIWeaponButtonNode>& fields) {
    fields.Require("weaponBtn", &UIWeaponButtonNode::weaponBtn);
    fields.Require("ammoText", &UIWeaponButtonNode::ammoText);
    fields.Add("weaponIcon", &UIWeaponButtonNode::weaponIcon);
    fields.Add("ammoIcon", &UIWeaponButtonNode::ammoIcon);
    fields.Add("weaponBackImage", &UIWeaponButtonNode::weaponBackImage);
    fields.Add("weaponInactiveImage", &UIWeaponButtonNode::weaponInactiveImage);
    fields.Add("weaponActiveImage", &UIWeaponButtonNode::weaponActiveImage);
    fields.Add("ammoEndedColor", &UIWeaponButtonNode::ammoEndedColor);
    fields.Add("ammoEndedDelay", &UIWeaponButtonNode::ammoEndedDelay);
    fields.AddHandler("GetTheGun", &UIWeaponButtonNode::GetTheGun);
}

void UIWeaponButtonNode::InitWeaponButton() {
    const Ref<PlayerItem> secondary = SecondaryWeapon();
    const bool stored = PlayerInventory::instance && PlayerInventory::instance->GetAmmo() > 0;
    const Ref<PlayerStatsHandler> stats = GameConnector::instance ? GameConnector::PlayerStats() : nullptr;
    // The remote configuration must allow the button, and then either a secondary weapon or stored
    // ammunition is enough to keep it.
    if (!RemoteConfigInitter::HasButton() || !(secondary || stored)) {
        GetObject().SetActive(false);
        return;
    }
    weaponBtn->GetObject().SetActive(true);
    if (secondary && weaponIcon) weaponIcon->SetSprite(secondary->sprite);
    // Without player stats the button stays visible, but its count is neither filled in nor kept
    // up to date.
    if (!stats) return;
    // The first call is made by hand so that the text shows the present count without waiting for
    // a change. A count of zero here already starts the exit.
    UpdateAmmo(stats->Ammo());
    stats->EventAmmoChange += {this, &UIWeaponButtonNode::UpdateAmmo};
}

void UIWeaponButtonNode::UpdateAmmo(std::int32_t ammo) {
    if (!RemoteConfigInitter::HasButton() || !SecondaryWeapon()) return;
    ammoText->SetText(std::to_string(ammo));
    Transform& text = ammoText->GetTransform();
    // Ammunition can change again within the 0.3 s bump. Ending the old tween lets each change
    // restart cleanly from 1.35 instead of two tweens pulling at one scale.
    KillTweens(text);
    text.SetLocalScale(Vec3(ammoBump));
    text.TweenScale(1, ammoBumpTime).SetEase(Ease::OutBack);
    if (ammo <= 0) HideButton(false);
}

void UIWeaponButtonNode::HideButton(bool instant) {
    if (instant) {
        GetObject().SetActive(false);
        return;
    }
    // Taps are blocked at once, because the button remains on screen through the delay and the
    // shrink: with the defaults, 0.6 s and then 0.3 s.
    weaponBtn->SetInteractable(false);
    weaponBtn->scaleReference = 1;
    ammoText->SetColor(ammoEndedColor);
    if (ammoIcon) ammoIcon->SetColor(ammoEndedColor);
    SingletonTimer::AddTimer(ammoEndedDelay, {this, &UIWeaponButtonNode::Leave});
}

void UIWeaponButtonNode::Leave() {
    Transform& button = weaponBtn->GetTransform();
    KillTweens(button);
    // The whole node is switched off, not just the button, and only after the shrink has
    // completed.
    button.TweenScale(leaveScale, leaveTime).OnComplete({this, [this] { GetObject().SetActive(false); }});
}

void UIWeaponButtonNode::GetTheGun() {
    if (!RemoteConfigInitter::HasButton()) return;
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Button_Click, GetTransform().Position());
    weapon_out = !weapon_out;
    if (weaponBackImage) weaponBackImage->SetSprite(weapon_out ? weaponActiveImage : weaponInactiveImage);
    if (GameConnector::instance && GameConnector::PlayerCustomization()) {
        GameConnector::PlayerCustomization()->UpdateWeapons(weapon_out);
    }
    // Raised last, so a listener that reads WeaponOut gets the new state and the character has
    // already been updated.
    EventSwitchWeaponButtonPressed();
}

} // namespace topfloor
