/*
 * Runs a reward screen from its reveal to its closing. Appear resets everything through Init and
 * starts Reveal, which brings the parts in one by one. From there two paths lead to the payout:
 * OnClaim pays at once, while OnClaimx3 goes through an advert, OnAdvertClosed and Multiply. Both
 * end in GiveMeMoney, which counts the number down, starts the screen's fade and raises
 * EventClose. The paths share the flag `paid`, which lets one payout through per appearance and
 * which Init clears.
 */
#include "ui/rewards/UIGemRushScreen.h"

#include <string>

#include "combat/player/Character.h"
#include "economy/AudioManager.h"
#include "economy/OrvikWrapper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/levels/GameConnector.h"
#include "ui/hud/UIButton.h"
#include "ui/rewards/UICurrencyAdder2D.h"

namespace topfloor {
namespace {

// Reveal's waits add up from the start of the shade: the amount shows at 0.15 s, the advert button
// at 0.15 + 0.25 = 0.4 s and the plain claim at 0.4 + 2.25 = 2.65 s. The fades and growths run
// beside these waits, so the parts overlap.
constexpr float shadeFadeTime = 0.45f;
constexpr float afterShade = 0.15f;
constexpr float revealFrom = 0.6f;
constexpr float collectedTime = 0.4f;
constexpr float afterCollected = 0.25f;
constexpr float advertButtonTime = 0.5f;
/// The advert's offer stands alone this long before the plain claim shows.
constexpr float beforePlainClaim = 2.25f;
constexpr float nothanksFadeTime = 0.6f;

constexpr float hiddenScale = 0.6f;
constexpr float hideTime = 0.33f;

constexpr float multipliedFrom = 1.3f;
// The delay and the shrinking take 0.3 + 0.6 = 0.9 s, the same as `afterMultiplied`, so the coins
// leave as the number reaches its normal size; change the three together.
constexpr float multipliedDelay = 0.3f;
constexpr float multipliedTime = 0.6f;
constexpr float afterMultiplied = 0.9f;

/// How long the count-down of a claim takes, before the amount's parts fade.
constexpr float countDownTime = 0.4f;
constexpr int countDownSteps = 5;
/// Part of a count-down's step that is spent ahead of the five steps.
constexpr float countDownLead = 0.25f;
constexpr float iconPulse = 1.25f;
constexpr float iconPulseShare = 0.7f;
constexpr float amountFadeTime = 0.25f;
constexpr float afterAmountFade = 0.5f;
constexpr float screenFadeTime = 0.5f;

} // namespace

// The methods below use these references without a null test, which is why each is declared with
// Require.
void UIGemRushScreen::Describe(Fields<UIGemRushScreen>& fields) {
    fields.Require("collectedRT", &UIGemRushScreen::collectedRT);
    fields.Require("shade", &UIGemRushScreen::shade);
    fields.Require("moneyImage", &UIGemRushScreen::moneyImage);
    fields.Require("moneyCollectedText", &UIGemRushScreen::moneyCollectedText);
    fields.Require("moneyButtonText", &UIGemRushScreen::moneyButtonText);
    fields.Require("nothanksText", &UIGemRushScreen::nothanksText);
    fields.Require("currencyAdder", &UIGemRushScreen::currencyAdder);
    fields.Require("claimBtn", &UIGemRushScreen::claimBtn);
    fields.Require("claimMultiplyBtn", &UIGemRushScreen::claimMultiplyBtn);
    fields.Require("myCanvas", &UIGemRushScreen::myCanvas);
    fields.AddHandler("OnClaim", &UIGemRushScreen::OnClaim);
    fields.AddHandler("OnClaimx3", &UIGemRushScreen::OnClaimx3);
}

// Reveal sets both alphas to 0 before fading them in, so the values they start with are kept here
// as the targets of those fades.
void UIGemRushScreen::Awake() {
    shadeAlpha = shade->Alpha();
    nothanksAlpha = nothanksText->Alpha();
}

// Init has to run before Reveal, which counts on the parts being hidden and switches them on one
// at a time.
void UIGemRushScreen::Appear(int amount) {
    GetObject().SetActive(true);
    Init(amount);
    StartRoutine(Reveal());
}

void UIGemRushScreen::Init(int amount) {
    shade->GetObject().SetActive(false);
    collectedRT->GetObject().SetActive(false);
    claimBtn->GetObject().SetActive(false);
    claimMultiplyBtn->GetObject().SetActive(false);
    // A later appearance starts from the same state as the first, whatever the last one left behind.
    for (const Ref<UIButton>& button : {claimBtn, claimMultiplyBtn}) {
        // A shrink still running from the last claim would otherwise work against the scale set
        // here.
        KillTweens(button->GetTransform());
        button->GetTransform().SetLocalScale(Vec3(1));
        button->SetInteractable(true);
    }
    KillTweens(*myCanvas);
    myCanvas->SetAlpha(1);
    moneyCollectedText->SetAlpha(1);
    moneyImage->SetAlpha(1);
    paid = false;
    advertShowing = false;

    collectedAmount = amount;
    moneyCollectedText->SetText(std::to_string(collectedAmount));
    moneyButtonText->SetText(std::to_string(collectedAmount * claimMultiplier));
    OrvikWrapper::TrackRewardOffer(adPlace);
}

Routine UIGemRushScreen::Reveal() {
    shade->GetObject().SetActive(true);
    shade->SetAlpha(0);
    shade->TweenAlpha(shadeAlpha, shadeFadeTime);
    co_await Seconds(afterShade);

    collectedRT->GetObject().SetActive(true);
    collectedRT->SetLocalScale(Vec3(revealFrom));
    collectedRT->TweenScale(1, collectedTime).SetEase(Ease::OutQuad);
    co_await Seconds(afterCollected);

    claimMultiplyBtn->GetObject().SetActive(true);
    claimMultiplyBtn->GetTransform().SetLocalScale(Vec3(revealFrom));
    claimMultiplyBtn->GetTransform().TweenScale(1, advertButtonTime).SetEase(Ease::OutElastic);
    co_await Seconds(beforePlainClaim);

    claimBtn->GetObject().SetActive(true);
    nothanksText->SetAlpha(0);
    nothanksText->TweenAlpha(nothanksAlpha, nothanksFadeTime).SetEase(Ease::OutCirc);
}

void UIGemRushScreen::OnClaim() {
    if (paid) return;
    paid = true;
    const Ref<Character> player = GameConnector::instance ? GameConnector::Player() : nullptr;
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::UI_Button_Click,
                                 player ? player->GetTransform().Position() : Vec3(0));
    HideButtons();
    StartRoutine(GiveMeMoney(collectedAmount, countDownTime));
    currencyAdder->AddCurrency(moneyImage->GetTransform().Position(), collectedAmount);
}

void UIGemRushScreen::OnClaimx3() {
    if (paid || advertShowing) return;
    advertShowing = true;
    OrvikWrapper::ShowRewarded(adPlace, {this, &UIGemRushScreen::OnAdvertClosed});
}

void UIGemRushScreen::OnAdvertClosed(bool watched) {
    // Cleared whatever the outcome, so that the advert button works again after an early close.
    // OnClaim does not look at this flag, hence the test of `paid` below: if the plain claim went
    // through meanwhile, the advert adds nothing.
    advertShowing = false;
    // An advert closed early grants nothing and leaves both ways open.
    if (!watched || paid) return;
    paid = true;
    HideButtons();
    StartRoutine(Multiply());
}

void UIGemRushScreen::HideButtons() {
    for (const Ref<UIButton>& button : {claimBtn, claimMultiplyBtn}) {
        button->SetInteractable(false);
        Transform& place = button->GetTransform();
        KillTweens(place);
        // The callback holds its own reference and tests it, since the button may be gone by the
        // time the shrink ends.
        const Ref<SceneObject> object(&button->GetObject());
        place.TweenScale(hiddenScale, hideTime).SetEase(Ease::InCirc).OnComplete({this, [object] {
                                                                                      if (object)
                                                                                          object->SetActive(false);
                                                                                  }});
    }
}

Routine UIGemRushScreen::Multiply() {
    const int multiplied = collectedAmount * claimMultiplier;
    moneyCollectedText->SetText(std::to_string(multiplied));
    Transform& text = moneyCollectedText->GetTransform();
    text.SetLocalScale(Vec3(multipliedFrom));
    text.TweenScale(1, multipliedTime).SetDelay(multipliedDelay).SetEase(Ease::OutCirc);
    co_await Seconds(afterMultiplied);

    currencyAdder->AddCurrency(moneyImage->GetTransform().Position(), multiplied);
    RoutineHandle countDown = StartRoutine(GiveMeMoney(multiplied, countDownTime));
    co_await countDown;
}

// Takes a fifth of the amount off at each step: 100 shows 80, 60, 40, 20 and 0. The division drops
// the remainder, so 103 goes down by 20 and ends on 3, which then fades with the text.
// `timeToReduce` must be above `countDownLead`: with 0.4 s a step lasts (0.4 - 0.25) / 5 = 0.03 s.
Routine UIGemRushScreen::GiveMeMoney(int amount, float timeToReduce) {
    const int step = amount / countDownSteps;
    const float cycle = (timeToReduce - countDownLead) / countDownSteps;
    int shown = amount;
    Transform& icon = moneyImage->GetTransform();
    for (int i = 0; i < countDownSteps; ++i) {
        shown -= step;
        moneyCollectedText->SetText(std::to_string(shown));
        // Each step restarts the pulse from its full size; at 0.7 of a step, about 0.021 s, it is
        // meant to end before the next one.
        KillTweens(icon);
        icon.SetLocalScale(Vec3(iconPulse));
        icon.TweenScale(1, iconPulseShare * cycle);
        co_await Seconds(cycle);
    }

    moneyCollectedText->TweenAlpha(0, amountFadeTime);
    moneyImage->TweenAlpha(0, amountFadeTime);
    co_await Seconds(afterAmountFade);

    const Ref<SceneObject> screen(&GetObject());
    myCanvas->TweenAlpha(0, screenFadeTime).OnComplete({this, [screen] {
                                                            if (screen) screen->SetActive(false);
                                                        }});
    EventClose();
}

} // namespace topfloor
