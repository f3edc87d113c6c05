/*
 * Brings up the defeat screen piece by piece and turns the player's choice into a call on the
 * level flow. Appear starts the Reveal routine, and from then on control comes back through
 * handlers. A revive request, from this screen or from the last-chance popup's event, shows a
 * rewarded advert, and AdvertClosed continues the level only if it was watched. Giving up the
 * progress ends in ConfirmRestartContract, either directly or by way of the popup's event.
 */
#include "ui/menus/UIDeathScreen.h"

#include "ai/alarm/AlertEnabler.h"
#include "economy/OrvikWrapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UILevelProgessNode.h"
#include "ui/menus/MenuFx.h"
#include "ui/menus/UILastChancePopup.h"

namespace topfloor {

namespace {
// Used both to report the offer and to request the advert, so that the two share one placement
// name.
constexpr std::string_view continuePlacement = "ad_rewarded_continuelevel";
constexpr float shadeFadeTime = 0.3f;
constexpr float shrunkScale = 0.6f;
constexpr float giveWayTime = 0.1f;
} // namespace

void UIDeathScreen::Describe(Fields<UIDeathScreen>& fields) {
    fields.Require("failedImage", &UIDeathScreen::failedImage);
    fields.Require("failedText", &UIDeathScreen::failedText);
    fields.Require("contractText", &UIDeathScreen::contractText);
    fields.Require("startagainText", &UIDeathScreen::startagainText);
    fields.Require("shade", &UIDeathScreen::shade);
    fields.Add("brutalRT", &UIDeathScreen::brutalRT);
    fields.Require("btnRT", &UIDeathScreen::btnRT);
    fields.Require("levelProgessBar", &UIDeathScreen::levelProgessBar);
    fields.Require("lastChanceObject", &UIDeathScreen::lastChanceObject);
    fields.Add("blinkingColor", &UIDeathScreen::blinkingColor);
    fields.Add("passedColor", &UIDeathScreen::passedColor);
    fields.Require("continueButton", &UIDeathScreen::continueButton);
    fields.Require("startAgainButton", &UIDeathScreen::startAgainButton);
    fields.AddHandler("OnRevive", &UIDeathScreen::OnRevive);
    fields.AddHandler("OnLoseProgress", &UIDeathScreen::OnLoseProgress);
}

// Remembers the shade's own opacity before Reveal sets it to 0; read after that, it would give the
// fade the wrong target.
void UIDeathScreen::Awake() {
    shadeAlpha = shade->Alpha();
}

// Matched by OnDisable, so that hiding and showing the screen again does not stack up
// subscriptions.
void UIDeathScreen::OnEnable() {
    lastChanceObject->EventReviveButton += {this, &UIDeathScreen::OnRevive};
    lastChanceObject->EventLoseProgressButton += {this, &UIDeathScreen::OnLoseProgressPopup};
}

void UIDeathScreen::OnDisable() {
    lastChanceObject->EventReviveButton -= {this, &UIDeathScreen::OnRevive};
    lastChanceObject->EventLoseProgressButton -= {this, &UIDeathScreen::OnLoseProgressPopup};
}

void UIDeathScreen::Appear() {
    GetObject().SetActive(true);
    if (AlertEnabler::instance) {
        AlertEnabler::instance->DisableAlert();
        AlertEnabler::instance->SetHasAlert(false);
    }
    StartRoutine(Reveal());
    OrvikWrapper::TrackRewardOffer(continuePlacement);
}

// Skips null entries: brutalRT, unlike the other parts, is not a required field, and its absence
// must not keep the rest from being hidden.
void UIDeathScreen::SetToDefault() {
    const Component* parts[] = {contractText.Get(),    failedText.Get(), failedImage.Get(),   brutalRT.Get(),
                                levelProgessBar.Get(), btnRT.Get(),      startagainText.Get()};
    for (const Component* part : parts) {
        if (part) part->GetObject().SetActive(false);
    }
}

// Counted from the start, the contract text pops at 0 seconds, the failure text at 0.1, the sound
// and image at 0.2, the progress strip at 0.55, the buttons at 0.7 and the start-again text at
// 1.7.
Routine UIDeathScreen::Reveal() {
    SetToDefault();
    shade->SetAlpha(0);
    shade->TweenAlpha(shadeAlpha, shadeFadeTime);
    Pop(*contractText);
    co_await Seconds(0.1f);
    Pop(*failedText);
    co_await Seconds(0.1f);
    PlayUiSound(AudioPack::AudioPlace::UI_Target_Eliminated);
    Pop(*failedImage);
    co_await Seconds(0.35f);
    ShowProgress();
    co_await Seconds(0.15f);
    Pop(*btnRT);
    co_await Seconds(1);
    Pop(*startagainText);
    co_await NextFrame{};
}

void UIDeathScreen::ShowProgress() {
    // A scene played on its own, outside the campaign, has no contract to show.
    const Ref<LevelPack> pack = LevelManager::instance ? LevelManager::instance->GetPack() : nullptr;
    if (!pack) return;
    const LevelManager& levels = *LevelManager::instance;
    levelProgessBar->GetObject().SetActive(true);
    levelProgessBar->Build(*pack, levels.currentPack, levels.currentLevel, false, true, false);
    levelProgessBar->ChangeColors(blinkingColor, passedColor);
    Pop(*levelProgessBar);
}

void UIDeathScreen::OnRevive() {
    OrvikWrapper::ShowRewarded(continuePlacement, {this, &UIDeathScreen::AdvertClosed});
}

void UIDeathScreen::AdvertClosed(bool watched) {
    // An advert closed early grants nothing and leaves the offer open.
    if (!watched) return;
    // The advert can be asked for here or in the popup, so the buttons of both are locked before
    // the level continues; a late click must not start a second way out.
    continueButton->SetInteractable(false);
    startAgainButton->SetInteractable(false);
    lastChanceObject->MakeAllTheButtonsNonInteractable();
    LevelEndFunctions::instance->ContinueLevelOnDeath();
}

void UIDeathScreen::OnLoseProgress() {
    // Index 0 means that no level of the contract has been passed, so there is no progress to warn
    // about; at index 2, say, the popup asks first.
    if (LevelManager::instance->CurrentLevel() == 0) {
        ConfirmRestartContract();
        return;
    }
    lastChanceObject->Appear();
    startAgainButton->SetInteractable(false);
    continueButton->SetInteractable(false);
    startagainText->TweenAlpha(0, giveWayTime);
    // Deactivated only on completion, so that the shrink to 0.6 of its size can be seen.
    continueButton->GetTransform()
        .TweenScale(shrunkScale, giveWayTime)
        .OnComplete({this, [this] { continueButton->GetObject().SetActive(false); }});
}

void UIDeathScreen::OnLoseProgressPopup() {
    ConfirmRestartContract();
}

void UIDeathScreen::ConfirmRestartContract() {
    LevelEndFunctions::instance->RestartContractOnDeath();
}

} // namespace topfloor
