/*
 * Binds the canvas's screens to their field names and puts the developer's panel in its starting
 * state. `Describe` ties a name to the reference that the header's getters hand out, so a screen
 * whose name is not matched is reached as an empty reference. `Awake` touches the panel alone and
 * leaves the other screens as they are.
 */
#include "ui/hud/UIConnector.h"

#include "engine/core/Application.h"
#include "ui/contracts/UINewBossKillScreen.h"
#include "ui/debug/DebugUI.h"
#include "ui/hud/UIBossFightLabel.h"
#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/menus/UIBossKillScreen.h"
#include "ui/menus/UIDeathScreen.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/menus/UIRateUsScreen.h"
#include "ui/menus/UITransition.h"
#include "ui/outfits/UIOutfitScreen.h"
#include "ui/outfits/UIOutfitScreenMenu.h"
#include "ui/rewards/UIBossRewardScreen.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {

void UIConnector::Describe(Fields<UIConnector>& fields) {
    fields.Add("uiMainMenu", &UIConnector::uiMainMenu);
    fields.Add("uiGameMenu", &UIConnector::uiGameMenu);
    fields.Add("uiDeathScreen", &UIConnector::uiDeathScreen);
    fields.Add("uiTransition", &UIConnector::uiTransition);
    fields.Add("uiProposalScreen", &UIConnector::uiProposalScreen);
    fields.Add("uiBossHPBar", &UIConnector::uiBossHPBar);
    fields.Add("uiBossRewardScreen", &UIConnector::uiBossRewardScreen);
    // The types cross over here: this field holds a `UIBossKillScreen`, while `uiBossKillScreen`
    // below holds a `UINewBossKillScreen`.
    fields.Add("uiTutorialEndScreen", &UIConnector::uiTutorialEndScreen);
    fields.Add("uiBossKillScreen", &UIConnector::uiBossKillScreen);
    fields.Add("bossFightLabel", &UIConnector::bossFightLabel);
    fields.Add("outfitScreenMenu", &UIConnector::outfitScreenMenu);
    fields.Add("outfitScreen", &UIConnector::outfitScreen);
    fields.Add("debugUI", &UIConnector::debugUI);
    fields.Add("rateUs", &UIConnector::rateUs);
}

void UIConnector::Awake() {
    // The panel is optional: without one there is nothing to switch, in a developer's run either.
    if (!debugUI) return;
    debugUI->GetObject().SetActive(false);
    // Players never reach the panel; a developer's run wakes it once the registry has put it out.
    if (Application::Settings().developer) debugUI->GetObject().SetActive(true);
}

} // namespace topfloor
