#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UIButton;
class UICurrencyAdder2D;

/// The takings of a gem rush: the coins that the level gathered, paid as they are or three times over after a
/// rewarded advert. The shown number counts down while the coins fly into the balance, and the screen fades away.
class UIGemRushScreen : public Behaviour {
public:
    static void Describe(Fields<UIGemRushScreen>& fields);

    static constexpr std::string_view adPlace = "ad_rewarded_multiply_gemrush";
    static constexpr int claimMultiplier = 3;

    /// Shows the screen for the level's takings and reveals its parts one after another.
    void Appear(int collectedAmount);
    /// Readies the hidden screen for `collectedAmount` and reports the advert offer.
    void Init(int collectedAmount);
    /// The plain claim: pays the takings as they are.
    void OnClaim();
    /// The advert claim: a watched advert pays the takings three times over; an advert not watched pays nothing.
    void OnClaimx3();
    /// Both buttons stop taking touches and shrink away.
    void HideButtons();
    /// Counts the shown number down in five steps, fades the screen and raises `EventClose`.
    Routine GiveMeMoney(int amount, float timeToReduce);

    /// Raised once per appearance, when the count-down is over; the screen is still fading then.
    Event<> EventClose;

    int CollectedAmount() const { return collectedAmount; }
    const Ref<UIButton>& ClaimButton() const { return claimBtn; }
    const Ref<UIButton>& ClaimMultiplyButton() const { return claimMultiplyBtn; }
    const Ref<Text>& MoneyCollectedText() const { return moneyCollectedText; }

private:
    void Awake() override;
    Routine Reveal();
    Routine Multiply();
    void OnAdvertClosed(bool watched);

    Ref<RectTransform> collectedRT;
    Ref<Image> shade;
    Ref<Image> moneyImage;
    Ref<Text> moneyCollectedText;
    Ref<Text> moneyButtonText;
    Ref<Text> nothanksText;
    Ref<UICurrencyAdder2D> currencyAdder;
    Ref<UIButton> claimBtn;
    Ref<UIButton> claimMultiplyBtn;
    Ref<CanvasGroup> myCanvas;

    int collectedAmount = 0;
    float shadeAlpha = 1;
    float nothanksAlpha = 1;
    /// Set by the first accepted choice: a claim pressed while an advert plays must not pay beside the advert.
    bool paid = false;
    /// An advert is on screen; a second press would ask for another.
    bool advertShowing = false;
};

} // namespace topfloor
