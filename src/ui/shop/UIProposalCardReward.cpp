/*
 * Runs the reward cards that are paid for from a currency node's balance. A derived Build fills
 * the card through BuildReward, Appear then sets the pulsing, and Update watches for changes in
 * what the balance can pay. A tap goes from OnClick to Unlock, which does the shared part (lock,
 * count, spend, mark as bought) and ends in UnlockVirtual, where each kind hands over its goods
 * and redraws the card as bought. OnScreenEnd reads the same itemBrought mark to report a missed
 * offer.
 */
#include "ui/shop/UIProposalCardReward.h"

#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFx.h"

namespace topfloor {

namespace {
constexpr int affordCheckFrames = 5;
constexpr int ammoCheckFrames = 30;
constexpr float flyingTextLife = 3;
constexpr float shrinkScale = 0.5f;
constexpr float shrinkTime = 0.15f;
constexpr float unlockedFrom = 0.5f;
constexpr float unlockedTime = 0.5f;
constexpr float ammoBounceFrom = 1.5f;
constexpr float ammoBounceTime = 0.6f;
constexpr float ammoBounceDelay = 0.2f;
// The largest number that still uses the plain labels: 9 stays with them, 10 switches to the
// two-digit ones.
constexpr int twoDigits = 9;
constexpr std::string_view source = "boss_unlock";
} // namespace

void UIProposalCardReward::Describe(Fields<UIProposalCardReward>& fields) {
    fields.Inherit<UIProposalCardItem>();
    fields.Add("priceText", &UIProposalCardReward::priceText);
    fields.Add("unlockedText", &UIProposalCardReward::unlockedText);
    fields.Add("flyingTextTemplate", &UIProposalCardReward::flyingTextTemplate);
    fields.Add("soonShift", &UIProposalCardReward::soonShift);
    fields.Add("currencyNode", &UIProposalCardReward::currencyNode);
    fields.Add("itemCollection", &UIProposalCardReward::itemCollection);
    fields.Add("button", &UIProposalCardReward::button);
    fields.Add("rewardedButton", &UIProposalCardReward::rewardedButton);
    fields.AddHandler("OnClick", &UIProposalCardReward::OnClick);
}

// The base Build comes first because it sets item. canBuyBefore starts at the present state, so
// Update reacts only to later changes; the pulsing itself is not set here but in Appear.
void UIProposalCardReward::BuildReward(const Ref<PlayerItem>& newItem, Ref<UICurrencyNode2> node,
                                       Ref<ItemsCollection> collection, int newPrice, const std::string& indexPref) {
    UIProposalCardItem::Build(newItem, false, "");
    currencyNode = std::move(node);
    itemCollection = std::move(collection);
    price = newPrice;
    rewardIndexPref = indexPref;
    if (priceText) priceText->SetText(std::to_string(price));
    canBuyBefore = CanBuyItem();
}

// An exact balance is enough: 100 pays for a price of 100, 99 does not. Without a currency node
// nothing can be bought, and Unlock relies on that when it uses the node unchecked.
bool UIProposalCardReward::CanBuyItem() const {
    return currencyNode && currencyNode->GetCurrency() >= price;
}

void UIProposalCardReward::Appear() {
    canBuyBefore = CanBuyItem();
    SetupAutoscale(canBuyBefore);
}

void UIProposalCardReward::SetupAutoscale(bool needAutoscale) {
    for (const Ref<UIButton>& each : {button, rewardedButton}) {
        if (!each) continue;
        each->autoScale = needAutoscale;
        // An inactive button only gets the flag; UpdateButton is called on active ones.
        if (each->GetObject().IsActive()) each->UpdateButton();
    }
}

void UIProposalCardReward::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
    if (rewardedButton) rewardedButton->SetInteractable(interactable);
}

void UIProposalCardReward::Update() {
    const int frame = Time::Frame();
    if (frame % affordCheckFrames == 0) {
        // Acts on a change only. At a price of 100, a balance going from 90 to 120 turns the
        // pulsing on once, and a fall to 20 turns it off at the next check.
        if (const bool can = CanBuyItem(); can != canBuyBefore) {
            canBuyBefore = can;
            SetupAutoscale(can);
        }
    }
    // Rewrites the number so that it follows a change of the weapon's maximum while the card is
    // shown. The ammunition condition matches the base Build, which otherwise hides a weapon's
    // description.
    if (RemoteConfigInitter::FiniteAmmo() && frame % ammoCheckFrames == 0) {
        if (const Ref<PlayerWeapon> weapon = item.As<PlayerWeapon>()) {
            BuildDescriptionWithImage(std::to_string(weapon->GetMaxAmmo()), weapon->descriptionSprite);
        }
    }
}

void UIProposalCardReward::OnClick() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    if (CanBuyItem()) {
        Unlock();
    } else {
        SetFlyingMessage(GetTransform().Position(), "没有足够的钱!");
    }
}

void UIProposalCardReward::SetFlyingMessage(Vec3 position, const std::string& message) {
    if (!flyingTextTemplate) return;
    const Ref<SceneObject> copy = Instantiate(
        flyingTextTemplate,
        {.position = position + soonShift, .rotation = Quat(1, 0, 0, 0), .parent = Ref<Transform>(&GetTransform())});
    // The copy is a child of the card and takes the card's rotation in place of the neutral one it
    // was created with.
    copy->GetTransform().SetRotation(GetTransform().Rotation());
    if (const Ref<Text> label = copy->GetComponentInChildren<Text>(Search::All)) label->SetText(message);
    Destroy(copy, flyingTextLife);
}

// Call it only after CanBuyItem has said yes. The buttons are locked before the count and the
// spending, since OnClick looks at the balance alone and would let a second tap pay again.
void UIProposalCardReward::Unlock() {
    SetInteractable(false);
    Prefs::SetInt(rewardIndexPref, Prefs::GetInt(rewardIndexPref, 0) + 1);
    currencyNode->SpendCurrency(price, "item_unlocked");
    itemBrought = true;
    SetInteractable(false);
    if (rewardedButton) {
        // The lambda holds its own reference, so the button that was shrunk is the one switched
        // off when the tween ends.
        const Ref<UIButton> shrinking = rewardedButton;
        shrinking->GetTransform().TweenScale(shrinkScale, shrinkTime).OnComplete({shrinking, [shrinking] {
                                                                                      shrinking->GetObject().SetActive(
                                                                                          false);
                                                                                  }});
    }
    if (unlockedText) {
        unlockedText->GetObject().SetActive(true);
        unlockedText->GetTransform().SetLocalScale(unlockedFrom);
        unlockedText->GetTransform().TweenScale(1, unlockedTime);
    }
    UnlockVirtual();
}

void UIProposalCardRewardUnlock::Describe(Fields<UIProposalCardRewardUnlock>& fields) {
    fields.Inherit<UIProposalCardReward>();
}

void UIProposalCardRewardUnlock::Build(const Ref<PlayerItem>& newItem, Ref<UICurrencyNode2> node,
                                       Ref<ItemsCollection> collection, int newPrice, const std::string& indexPref,
                                       const std::string& lastPref) {
    lastBroughtItemPref = lastPref;
    BuildReward(newItem, std::move(node), std::move(collection), newPrice, indexPref);
}

// The weapon lookup goes first, then perks; an id found in neither, or a card without a
// collection, is reported as a consumable.
OrvikEventData UIProposalCardRewardUnlock::ConstructMessage(const std::string& itemid) const {
    std::string type = "consumable";
    if (itemCollection && itemCollection->GetWeaponById(itemid)) {
        type = "weapon";
    } else if (itemCollection && itemCollection->GetPerkById(itemid)) {
        type = "perk";
    }
    return {{"type", type}, {"source", std::string(source)}};
}

void UIProposalCardRewardUnlock::UnlockVirtual() {
    item->Unlock();
    Prefs::SetString(lastBroughtItemPref, item->id);
    OrvikWrapper::TrackItem(item->id, 1, OrvikSourceType::SoftCurrency, ConstructMessage(item->id));
    UIProposalCardItem::Build(item, true, "");
}

void UIProposalCardRewardUnlock::OnScreenEnd() {
    // Only an offer that the balance could pay for and that was not bought counts as a loss.
    if (itemBrought || !CanBuyItem() || !item) return;
    OrvikWrapper::TrackLoss(item->id, 1, OrvikSourceType::SoftCurrency, ConstructMessage(item->id));
}

void UIProposalCardRewardUpgrade::Describe(Fields<UIProposalCardRewardUpgrade>& fields) {
    fields.Inherit<UIProposalCardReward>();
    fields.Add("ammoUpgradeLabel", &UIProposalCardRewardUpgrade::ammoUpgradeLabel);
    fields.Add("ammoTwoNumbers", &UIProposalCardRewardUpgrade::ammoTwoNumbers);
    fields.Add("ammoUpgradeLabelTwoNumbers", &UIProposalCardRewardUpgrade::ammoUpgradeLabelTwoNumbers);
    fields.Add("cardImageOverride", &UIProposalCardRewardUpgrade::cardImageOverride);
}

// The item must be a weapon, as the result of the cast is used without a check.
void UIProposalCardRewardUpgrade::Build(const Ref<PlayerItem>& newItem, Ref<UICurrencyNode2> node,
                                        Ref<ItemsCollection> collection, int newPrice, const std::string& indexPref) {
    const Ref<PlayerWeapon> weapon = newItem.As<PlayerWeapon>();
    // Settled once here and read again by UnlockVirtual: a weapon at 9 that rises to 12 on
    // purchase still updates the same label.
    twoNumbers = weapon->GetMaxAmmo() > twoDigits;
    BuildReward(newItem, std::move(node), std::move(collection), newPrice, indexPref);
    // Comes after BuildReward, whose base Build passes the item's own card sprite to the images.
    if (cardImage) cardImage->SetSprite(cardImageOverride);
    if (twoNumbers) {
        if (const Ref<Text> label = GetDescriptionText()) label->GetObject().SetActive(false);
        if (ammoUpgradeLabel) ammoUpgradeLabel->GetObject().SetActive(false);
        if (ammoTwoNumbers) {
            ammoTwoNumbers->GetObject().SetActive(true);
            ammoTwoNumbers->SetText(std::to_string(weapon->GetMaxAmmo()));
        }
        if (ammoUpgradeLabelTwoNumbers) ammoUpgradeLabelTwoNumbers->GetObject().SetActive(true);
    }
    const Ref<Text> upgradeLabel = twoNumbers ? ammoUpgradeLabelTwoNumbers : ammoUpgradeLabel;
    if (upgradeLabel) upgradeLabel->SetText(std::to_string(weapon->GetNextAmmoUpgradeAmount()) + "+");
}

void UIProposalCardRewardUpgrade::UnlockVirtual() {
    const Ref<PlayerWeapon> weapon = item.As<PlayerWeapon>();
    // The level rises before the maximum is read, so the number written below is the new one, and
    // the save comes after the change.
    weapon->SetLevel(weapon->Level() + 1);
    if (PlayerInventory::instance) PlayerInventory::instance->Save();
    if (ammoUpgradeLabel) ammoUpgradeLabel->SetText("");
    Ref<Text> target = GetDescriptionText();
    if (twoNumbers) {
        if (ammoUpgradeLabelTwoNumbers) ammoUpgradeLabelTwoNumbers->SetText("");
        target = ammoTwoNumbers;
    }
    if (target) {
        target->SetText(std::to_string(weapon->GetMaxAmmo()));
        // The number jumps to 1.5 times its size, waits 0.2, then bounces back to 1 over 0.6.
        target->GetTransform().SetLocalScale(ammoBounceFrom);
        target->GetTransform().TweenScale(1, ammoBounceTime).SetEase(Ease::OutBounce).SetDelay(ammoBounceDelay);
    }
    OrvikWrapper::TrackItem(item->id, 1, OrvikSourceType::SoftCurrency,
                            {{"type", std::string("add_ammo")}, {"source", std::string(source)}});
    UIProposalCardItem::Build(item, true, "");
}

void UIProposalCardRewardUpgrade::OnScreenEnd() {
    if (itemBrought || !CanBuyItem() || !item) return;
    OrvikWrapper::TrackLoss(item->id, 1, OrvikSourceType::SoftCurrency,
                            {{"type", std::string("add_ammo")}, {"source", std::string(source)}});
}

} // namespace topfloor
