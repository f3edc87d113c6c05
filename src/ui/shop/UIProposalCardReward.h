#pragma once

#include <string>

#include "economy/OrvikWrapper.h"
#include "engine/math/Vector.h"
#include "ui/shop/UIProposalCardItem.h"

namespace topfloor {

class ItemsCollection;
class UIButton;
class UICurrencyNode2;

/// A card of the boss reward screen: an item for soft currency. It pulses while the balance pays for it, spends
/// the currency on a tap, and says so with a flying text when the balance falls short.
class UIProposalCardReward : public UIProposalCardItem {
public:
    static void Describe(Fields<UIProposalCardReward>& fields);

    /// Shows `item` at `price`; `rewardIndexPref` counts the purchases made on this card's place.
    void BuildReward(const Ref<PlayerItem>& item, Ref<UICurrencyNode2> node, Ref<ItemsCollection> collection, int price,
                     const std::string& rewardIndexPref);
    /// Whether the balance pays for the card.
    bool CanBuyItem() const;
    /// The card comes in: an affordable one pulses.
    void Appear();
    void SetupAutoscale(bool needAutoscale);
    void SetInteractable(bool interactable);
    /// A tap: buys the card when the balance allows, else says that it does not.
    void OnClick();
    /// A text that rises from `position` and goes after a while.
    void SetFlyingMessage(Vec3 position, const std::string& message);

    /// What buying does for this kind of card.
    virtual void UnlockVirtual() = 0;
    /// The screen is left; an affordable card left unbought is reported as missed.
    virtual void OnScreenEnd() = 0;

    bool ItemBrought() const { return itemBrought; }
    int Price() const { return price; }

protected:
    void Update() override;
    /// Spends the price and hands over the item.
    void Unlock();

    Ref<Text> priceText;
    Ref<Text> unlockedText;
    Ref<SceneObject> flyingTextTemplate;
    Vec3 soonShift{0};
    Ref<UICurrencyNode2> currencyNode;
    Ref<ItemsCollection> itemCollection;
    int price = 0;
    std::string rewardIndexPref;
    bool itemBrought = false;
    bool canBuyBefore = false;
    Ref<UIButton> button;
    Ref<UIButton> rewardedButton;
};

/// A reward card that unlocks its item.
class UIProposalCardRewardUnlock : public UIProposalCardReward {
public:
    static void Describe(Fields<UIProposalCardRewardUnlock>& fields);

    /// As `BuildReward`; `lastBroughtItemPref` receives the id of the item once bought.
    void Build(const Ref<PlayerItem>& item, Ref<UICurrencyNode2> node, Ref<ItemsCollection> collection, int price,
               const std::string& rewardIndexPref, const std::string& lastBroughtItemPref);
    void UnlockVirtual() override;
    void OnScreenEnd() override;
    /// The analytics record of the item: its kind as the catalogue knows it, and where it came from.
    OrvikEventData ConstructMessage(const std::string& itemid) const;

private:
    std::string lastBroughtItemPref;
};

/// A reward card that raises a weapon's ammunition level.
class UIProposalCardRewardUpgrade : public UIProposalCardReward {
public:
    static void Describe(Fields<UIProposalCardRewardUpgrade>& fields);

    /// As `BuildReward`, for a weapon, showing how much the next level adds.
    void Build(const Ref<PlayerItem>& item, Ref<UICurrencyNode2> node, Ref<ItemsCollection> collection, int price,
               const std::string& rewardIndexPref);
    void UnlockVirtual() override;
    void OnScreenEnd() override;

    bool TwoNumbers() const { return twoNumbers; }

private:
    Ref<Text> ammoUpgradeLabel;
    Ref<Text> ammoTwoNumbers;
    Ref<Text> ammoUpgradeLabelTwoNumbers;
    Ref<Sprite> cardImageOverride;
    bool twoNumbers = false;
};

} // namespace topfloor
