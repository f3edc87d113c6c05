#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "ui/shop/ShopRoulette.h"

namespace topfloor {

class ItemsCollection;
class PlayerItem;
class RectTransform;
class Transform;
class UIButton;
class UIProposalCardShop;

/// One column of the offer: three cards that scroll downward, run for a while at speed, then slow and settle with
/// the target item in the middle. The roulette decides the target and the price; the column animates toward it,
/// reports clicks, and flies a taken card to the player.
class RollingSlot : public Behaviour {
public:
    enum class RollingState : int32_t { Waiting = 0, Rolling = 1, Finished = 2 };
    enum class PurchaseModel : int32_t { Free = 0, WatchAd = 1 };

    static constexpr float autoScaleTimeConst = 3.5f;
    static constexpr float heightReduction = 0.949f;

    static void Describe(Fields<RollingSlot>& fields);

    /// Builds the column's cards and speeds from its record; the column starts locked.
    void Setup(const RouletteSlotData& slotData, Ref<RectTransform> flyInTransform, float cardsPerSecond,
               float rollTimeSecs);
    /// The first spin: at full speed at once; `delay` lengthens the run.
    void Roll(Callback<> onFinish, float delay);
    /// A later spin: from standstill, one frame late when `delay` is above 0, which also lengthens the run.
    void Reroll(Callback<> onFinish, float delay);
    /// The next spin stops on the item of `itemIds[newCorrectItem]`.
    void ChangeCorrectItem(int32_t newCorrectItem);
    void SetPurchaseModel(PurchaseModel model);
    /// The roulette's verdict on a click: a take flies the middle card to the player.
    void ProcessPurchase(bool successful, const std::string& reasonIfNotSuccessful);
    void SetInteractable(bool active);
    void DisableAutoscale();
    void SetupCardAutoscale(float offset);
    void SetupAdButtonAutoscale(float offset);
    /// A take requested on a column at rest.
    void OnClick();
    void OnAdButton() { OnClick(); }
    void OnMoneyButton() { OnClick(); }

    RollingState StateOfRoll() const { return rollingState; }
    PurchaseModel ModelOfPurchse() const { return purchaseModel; }
    /// The middle card's item; none once that card has flown away.
    Ref<PlayerItem> ChosenCardItem() const;
    const Ref<PlayerItem>& CorrectItem() const { return correctItem; }
    const std::array<Ref<UIProposalCardShop>, 3>& Cards() const { return cards; }
    const Ref<UIButton>& CardButton() const { return cardButton; }
    const Ref<UIButton>& AdButton() const { return adButton; }

    Event<Ref<RollingSlot>> EventItemClick;
    Event<Ref<RollingSlot>> EventFlyIn;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine RollRoutine(float startDelay, float additionalTime, bool fastStart, Callback<> onFinish);
    void MoveCards(float dy);
    void UpdateCardsContent();
    void RefreshCards();
    void CardBrought();
    void CardFlyIn();
    void ShowFlyingMessage(Vec3 sourcePosition, const std::string& message);
    void SetupButtonAutoscale(UIButton& button, float offset);
    Ref<PlayerItem> ItemById(const std::string& id) const;
    float CardHeight(const Ref<UIProposalCardShop>& card) const;

    Ref<Transform> scrollTransform;
    Ref<ItemsCollection> itemsCollection;
    Ref<SceneObject> cardTemplate;
    Ref<UIButton> cardButton;
    Ref<UIButton> adButton;
    Ref<UIButton> moneyButton;

    float rollSpeedMax = 0;
    float rollAcceleration = 0;
    float rollDecelleration = 0;
    float rollTime = 0;
    float soundTime = 0;

    std::array<Ref<UIProposalCardShop>, 3> cards;
    std::vector<Ref<PlayerItem>> possibleItems;
    int32_t currentItemIndex = 0;
    Ref<PlayerItem> correctItem;
    RouletteSlotData slotData;
    RollingState rollingState = RollingState::Waiting;
    PurchaseModel purchaseModel = PurchaseModel::Free;
    Ref<UIProposalCardShop> lastCard;
    Ref<UIProposalCardShop> centralCard;
    Ref<RectTransform> lastCardTransform;
    Ref<RectTransform> centralCardTransform;
    Ref<RectTransform> flyInTransform;
    /// The card on its way to the player; its item is the one taken.
    Ref<PlayerItem> flyingItem;
};

} // namespace topfloor
