/*
 * Shows or hides the overlay and sets the global time scale with it, so Appear must be followed by
 * Return.
 */
#include "ui/menus/UIPauseScreen.h"

namespace topfloor {

void UIPauseScreen::Describe(Fields<UIPauseScreen>& fields) {
    fields.AddHandler("Appear", &UIPauseScreen::Appear);
    fields.AddHandler("Return", &UIPauseScreen::Return);
}

void UIPauseScreen::Appear() {
    GetObject().SetActive(true);
    Time::SetScale(0);
}

void UIPauseScreen::Return() {
    GetObject().SetActive(false);
    Time::SetScale(1);
}

} // namespace topfloor
