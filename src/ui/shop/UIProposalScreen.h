#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class CanvasGroup;
class PlayerItem;
class RectTransform;
class ShopPool;
class ShopRoulette;
class Text;
class UIButton;

/// The offer between levels: three spinning columns that stop on the items already chosen, one free take and,
/// when the offer allows it, the others for a rewarded advert. It copies its roulette anew for each showing and
/// destroys the copy when it closes.
class UIProposalScreen : public Behaviour {
public:
    /// What was taken, and whether an advert paid for it.
    struct ItemAqusitionInfo {
        Ref<PlayerItem> item;
        bool isRewarded = false;
    };
    /// The candidates that the column of a slot spins through.
    using PossibleItemsForSlot = std::function<std::vector<Ref<PlayerItem>>(int32_t slot)>;

    static void Describe(Fields<UIProposalScreen>& fields);

    /// Shows the offer: each column spins toward its slot's item of `pool`. `isForMoney` is for the caller's pricing.
    void Appear(std::shared_ptr<ShopPool> pool, bool hasRewarded, const std::string& place, bool isForMoney,
                PossibleItemsForSlot possibleItemsFunc);
    /// Reports what was offered and taken, then fades the screen away.
    void Close();
    /// The continue action: the roulette leaves, the inventory is saved and the screen closes shortly after.
    void OnCloseButton();

    /// The record that `Close` reports: what was offered and what was taken, taken items in id order.
    std::string BuildClosedRecord() const;

    const std::vector<ItemAqusitionInfo>& ItemsAquired() const { return itemsAquired; }
    const Ref<ShopRoulette>& Roulette() const { return roulette; }
    const Ref<UIButton>& ContinueButton() const { return continueButton; }

    /// The screen is done; raised once per showing, a little after the continue action.
    Event<> EventClose;
    /// An item was taken, through an advert or not.
    Event<Ref<PlayerItem>, bool> EventItemAcquire;

private:
    void Update() override;
    void OnRouletteReroll();
    void OnCardBought(Ref<PlayerItem> item, bool ad);
    void OnFlyIn();
    void ShowContinueButton();
    void RaiseClose();

    Ref<SceneObject> rouletteTemplate;
    Ref<UIButton> continueButton;
    Ref<Text> continueButtonText;
    Ref<RectTransform> flyInTarget;
    float fadeFreq = 4;
    float fadeAmpl = 0.3f;
    Ref<CanvasGroup> canvasGroup;

    std::shared_ptr<ShopPool> pool;
    std::string place;
    bool hasRewarded = false;
    Ref<ShopRoulette> roulette;
    bool continueShowed = false;
    bool fade = false;
    float fadeTimer = 0;
    /// A continue action is under way for this showing; a second press does nothing.
    bool closing = false;
    std::vector<ItemAqusitionInfo> itemsAquired;
};

} // namespace topfloor
