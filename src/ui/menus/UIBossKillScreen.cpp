/*
 * Reveals an end screen step by step and reports its closing through EventClose. Appear switches
 * the object on and starts the Reveal routine, which first hides the parts and then pops them in
 * with pauses between. From there the two buttons lead out: Next pays gold and raises the event
 * after a short delay, while Continue raises it at once and fades the canvas.
 */
#include "ui/menus/UIBossKillScreen.h"

#include "economy/money/MoneyAdder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/SingletonTimer.h"
#include "ui/contracts/UIMainMenuConnections.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/menus/MenuFx.h"

namespace topfloor {

namespace {
/// This screen takes its time: every animation and every pause of its reveal is stretched by these.
constexpr float kAnim = 1.3f;
constexpr float kPauses = 1.3f;
constexpr float portraitStartScale = 1.1f;
constexpr float nextShrinkScale = 0.3f;
constexpr float nextShrinkTime = 0.3f;
constexpr float closeDelay = 0.2f;
constexpr float fadeAwayTime = 0.5f;
} // namespace

void UIBossKillScreen::Describe(Fields<UIBossKillScreen>& fields) {
    fields.Add("tutorScreen", &UIBossKillScreen::tutorScreen);
    fields.Require("tutorNextBtn", &UIBossKillScreen::tutorNextBtn);
    fields.Require("playButton", &UIBossKillScreen::playButton);
    fields.Require("shade", &UIBossKillScreen::shade);
    fields.Require("ninjaImage", &UIBossKillScreen::ninjaImage);
    fields.Add("targetText", &UIBossKillScreen::targetText);
    fields.Add("eliminatedText", &UIBossKillScreen::eliminatedText);
    fields.Add("rewardTransform", &UIBossKillScreen::rewardTransform);
    fields.Add("wholeWindow", &UIBossKillScreen::wholeWindow);
    fields.Add("wholeWindowOld", &UIBossKillScreen::wholeWindowOld);
    fields.Require("tutorText", &UIBossKillScreen::tutorText);
    fields.Require("tutorCompletedText", &UIBossKillScreen::tutorCompletedText);
    fields.Require("myCanvas", &UIBossKillScreen::myCanvas);
    fields.AddHandler("AppearTutor", &UIBossKillScreen::AppearTutor);
    fields.AddHandler("Appear", &UIBossKillScreen::Appear);
    fields.AddHandler("Next", &UIBossKillScreen::Next);
    fields.AddHandler("Continue", &UIBossKillScreen::Continue);
}

void UIBossKillScreen::Awake() {
    // Keeps the opacity set in the content before Reveal puts the shade at 0, so that the fade has
    // a value to return to.
    shadeAlpha = shade->Alpha();
}

void UIBossKillScreen::AppearTutor() {
    // Must be set before Appear, because Reveal reads it to decide on the shade's fade. Nothing in
    // this class clears it, so later calls of Appear use the tutorial form too.
    tutorScreen = true;
    Appear();
}

void UIBossKillScreen::Appear() {
    GetObject().SetActive(true);
    StartRoutine(Reveal());
}

void UIBossKillScreen::SetToDefault() {
    const Component* parts[] = {tutorText.Get(),   tutorCompletedText.Get(), targetText.Get(), eliminatedText.Get(),
                                wholeWindow.Get(), playButton.Get(),         ninjaImage.Get(), rewardTransform.Get()};
    for (const Component* part : parts) {
        // Several of these fields are optional, hence the null test. Reveal does not bring back
        // all of them: the target and eliminated texts and the window stay hidden.
        if (part) part->GetObject().SetActive(false);
    }
    if (UIConnector::instance) {
        if (const Ref<UIGameMenu> hud = UIConnector::GetGameMenu()) hud->HideButton(true);
    }
}

Routine UIBossKillScreen::Reveal() {
    SetToDefault();
    PlayUiSound(AudioPack::AudioPlace::UI_Popup_Apear);
    if (tutorScreen) {
        shade->SetAlpha(0);
        shade->TweenAlpha(shadeAlpha, 0.3f * kAnim);
        co_await Seconds(0.1f * kPauses);
    }
    Pop(*ninjaImage, portraitStartScale, 0.5f * kAnim);
    // Pop has just switched the portrait on. Clearing its alpha before the next pause keeps it
    // from showing opaque ahead of its fade.
    ninjaImage->SetAlpha(0);
    ninjaImage->TweenAlpha(1, 0.35f * kAnim);
    co_await Seconds(0.05f * kPauses);
    Pop(*tutorText, 0.6f, 0.3f * kAnim);
    Pop(*tutorCompletedText, 0.6f, 0.3f * kAnim);
    co_await Seconds(0.5f * kPauses);
    if (rewardTransform) {
        Pop(*rewardTransform, 0.6f, 0.5f * kAnim);
        co_await Seconds(1.5f * kPauses);
    }
    Pop(*playButton, 0.6f, 0.3f * kAnim);
}

void UIBossKillScreen::Next() {
    UIButton& next = *tutorNextBtn;
    // Disabled before the gold is added, so a second tap during the closing delay can't pay again.
    next.SetInteractable(false);
    next.GetTransform().TweenScale(nextShrinkScale, nextShrinkTime);
    MoneyAdder::AddGold(tutorReward, "tutor_money");
    // The event comes after 0.2 s, while the button's 0.3 s shrink is still running. This path
    // doesn't hide the screen itself; that is left to whoever handles EventClose.
    SingletonTimer::AddTimer(closeDelay, {this, &UIBossKillScreen::Close});
}

void UIBossKillScreen::Continue() {
    playButton->SetInteractable(false);
    myCanvas->TweenAlpha(0, fadeAwayTime).OnComplete({this, [this] { GetObject().SetActive(false); }});
    // Raised without waiting for the fade, so listeners run while the screen is still visible; the
    // object goes off 0.5 s later.
    EventClose();
}

} // namespace topfloor
