/*
 * Decides whether a reward screen shows or closes at once; Init runs first because ShouldAppear
 * judges what it prepared.
 */
#include "ui/rewards/UIBossRewardScreen.h"

namespace topfloor {

void UIBossRewardScreen::Describe(Fields<UIBossRewardScreen>&) {}

void UIBossRewardScreen::Appear() {
    Init();
    if (ShouldAppear()) {
        AppearVirtual();
    } else {
        ContinueToNextScreen();
    }
}

void UIBossRewardScreen::ContinueToNextScreen() {
    EventClose();
    GetObject().SetActive(false);
}

} // namespace topfloor
