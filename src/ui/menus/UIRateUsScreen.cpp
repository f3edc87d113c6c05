/*
 * Shows the rating popup and keeps its row of stars waving until the popup is deactivated.
 * ShowRatePopup stores the shown flag, calls the SDK and then goes through Appear, which starts
 * the star routine. Both buttons end in Fade, which raises EventClose and hides the popup; the
 * rate button calls the SDK and opens the store page first.
 */
#include "ui/menus/UIRateUsScreen.h"

#include "economy/OrvikWrapper.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Selectable.h"
#include "ui/menus/MenuFx.h"
#include "ui/menus/StorePage.h"

namespace topfloor {

namespace {
/// The popup settles before the stars begin.
constexpr float starsStartDelay = 0.3f;
constexpr std::string_view fadeInTrigger = "FadeIn";
constexpr std::string_view fadeOutTrigger = "FadeOut";
} // namespace

void UIRateUsScreen::Describe(Fields<UIRateUsScreen>& fields) {
    fields.Add("starsAnim", &UIRateUsScreen::starsAnim);
    fields.Add("nextStarDelay", &UIRateUsScreen::nextStarDelay);
    fields.Add("starShowDelay", &UIRateUsScreen::starShowDelay);
    fields.Require("closeButton", &UIRateUsScreen::closeButton);
    fields.Require("rateUsButton", &UIRateUsScreen::rateUsButton);
}

bool UIRateUsScreen::IsRateShown() {
    return Prefs::GetInt(rateShownKey) == 1;
}

void UIRateUsScreen::SetRateShown(bool shown) {
    Prefs::SetInt(rateShownKey, shown ? 1 : 0);
}

// Does not look at the stored flag itself; a caller that wants the popup shown only once must ask
// IsRateShown first.
void UIRateUsScreen::ShowRatePopup() {
    // Counted first: a popup closed at once has still been seen.
    SetRateShown(true);
    OrvikWrapper::ShowCustomRateApp();
    Appear();
}

void UIRateUsScreen::Appear() {
    GetObject().SetActive(true);
    StartRoutine(StarsAnimation());
}

void UIRateUsScreen::OnEnable() {
    closeButton->EventClick += {this, &UIRateUsScreen::Fade};
    rateUsButton->EventClick += {this, &UIRateUsScreen::OnRateUs};
}

void UIRateUsScreen::OnDisable() {
    closeButton->EventClick -= {this, &UIRateUsScreen::Fade};
    rateUsButton->EventClick -= {this, &UIRateUsScreen::OnRateUs};
}

// With five stars and the default delays, one round takes 2.2 seconds: 0.5 to light them, 0.6 to
// hold, 0.5 to fade them and 0.6 dark.
Routine UIRateUsScreen::StarsAnimation() {
    PlayUiSound(AudioPack::AudioPlace::UI_Popup_Apear);
    co_await Seconds(starsStartDelay);
    // Deactivating the popup ends the routine.
    while (true) {
        Routine in = FadeStars(fadeInTrigger);
        co_await in;
        co_await Seconds(starShowDelay);
        Routine out = FadeStars(fadeOutTrigger);
        co_await out;
        co_await Seconds(starShowDelay);
    }
}

// The pause follows every entry, even an empty one, so a gap in the list keeps the rhythm of the
// wave.
Routine UIRateUsScreen::FadeStars(std::string_view trigger) {
    for (const Ref<Animator>& star : starsAnim) {
        if (star) star->SetTrigger(trigger);
        co_await Seconds(nextStarDelay);
    }
}

void UIRateUsScreen::OnRateUs() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    OrvikWrapper::ShowCustomRateApp();
    OpenStorePage();
    // Comes last because it deactivates this object.
    Fade();
}

void UIRateUsScreen::Fade() {
    // Raised before the popup goes, so that its listeners still find it showing.
    EventClose();
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    GetObject().SetActive(false);
}

} // namespace topfloor
