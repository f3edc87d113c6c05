/*
 * Shows and hides a rating panel by switching its own object, and keeps a shown flag in the
 * preferences. Content reaches the steps through the handler names registered in Describe.
 */
#include "ui/menus/UICustomRateUs.h"

#include "economy/OrvikWrapper.h"
#include "engine/storage/Prefs.h"
#include "ui/menus/StorePage.h"

namespace topfloor {

void UICustomRateUs::Describe(Fields<UICustomRateUs>& fields) {
    fields.AddHandler("ShowRatePopup", &UICustomRateUs::ShowRatePopup);
    fields.AddHandler("Appear", &UICustomRateUs::Appear);
    fields.AddHandler("RateUs", &UICustomRateUs::RateUs);
    fields.AddHandler("NoRate", &UICustomRateUs::NoRate);
    fields.AddHandler("Fade", &UICustomRateUs::Fade);
}

void UICustomRateUs::ShowRatePopup() {
    OrvikWrapper::ShowCustomRateApp();
    Appear();
    // This is the only step here that records the showing; Appear on its own leaves the flag
    // alone.
    SetRateShown(true);
}

void UICustomRateUs::Appear() {
    GetObject().SetActive(true);
}

void UICustomRateUs::RateUs() {
    OrvikWrapper::ShowCustomRateApp();
    OpenStorePage();
    Fade();
}

void UICustomRateUs::NoRate() {
    Fade();
}

void UICustomRateUs::Fade() {
    GetObject().SetActive(false);
}

bool UICustomRateUs::isRateShown() {
    // Only a stored 1 counts as shown.
    return Prefs::GetInt(rateShownKey) == 1;
}

void UICustomRateUs::SetRateShown(bool shown) {
    Prefs::SetInt(rateShownKey, shown ? 1 : 0);
}

} // namespace topfloor
