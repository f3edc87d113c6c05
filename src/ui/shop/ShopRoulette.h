#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/offers/RouletteSlotData.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

class CanvasGroup;
class PlayerItem;
class RectTransform;
class RollingSlot;
class UIButton;

/// Drives the offer's columns as a group: their first spin and rerolls, the reroll for an advert once all stand
/// still, a free first take and advert-paid further takes, and each taken item applied when its card arrives.
class ShopRoulette : public Behaviour {
public:
    static void Describe(Fields<ShopRoulette>& fields);

    /// Sets every column up from its record; the card of a take flies to `cardFlyInRect`.
    void Setup(std::vector<RouletteSlotData> slotData, Ref<RectTransform> cardFlyInRect, bool hasRewarded);
    void InitSlots(const Ref<RectTransform>& cardFlyInRect);
    /// The entrance and the first spin, staggered by column.
    void Appear();
    /// Gives every column a new target among its own cards.
    void ShuffleSlotData();
    /// Spins every column again toward its target.
    void StartRolling();
    /// Locks the columns and fades the roulette away.
    void Disappear();

    void OnRollFinish();
    void ItemClicked(Ref<RollingSlot> slot);
    void DoActualPurchaseForSlot(const Ref<RollingSlot>& slot, bool throughAd);
    void OnItemFlyIn(Ref<RollingSlot> slot);
    void OnItemBought(Ref<PlayerItem> item, bool throughAd);
    void OnRerollButton();

    const std::vector<Ref<RollingSlot>>& Slots() const { return slots; }
    const Ref<UIButton>& RerollButton() const { return rerollBtn; }

    /// A reroll was paid for with an advert.
    Event<> EventReroll;
    /// A taken card reached the player and its item was applied.
    Event<> EventFlyIn;
    /// An item was taken.
    Event<Ref<PlayerItem>, bool> EventItemBought;

    float delayBeforeFirstRoll = 0.5f;
    float delayBetweenRolls = 0.5f;
    float rollSpeed = 8;
    float rollTime = 1.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool AllFinished() const;
    /// Applies the item taken from `slot`, if it still waits; false when there was none.
    bool ApplyTaken(const Ref<RollingSlot>& slot);

    std::vector<Ref<RollingSlot>> slots;
    Ref<UIButton> rerollBtn;
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<SceneObject>> items;
    std::vector<RouletteSlotData> slotData;
    std::shared_ptr<SingletonTimer::Timer> autoscaleTimer;
    bool hasRewarded = false;
    bool freeTaken = false;
    /// Items taken whose cards have not landed yet; each goes to the inventory once, when its card lands or when
    /// the roulette leaves, whichever comes first.
    std::vector<std::pair<Ref<RollingSlot>, Ref<PlayerItem>>> pending;
};

} // namespace topfloor
