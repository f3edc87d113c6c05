/*
 * Asks the outfits manager once, at start, for an outfit to propose, and lets that answer drive
 * the red dot and the button's pulse. A tap closes the iris, and the menu is switched on and
 * filled while the view is covered.
 */
#include "ui/outfits/UIMenuOutfitsButton.h"

#include "economy/outfits/OutfitsManager.h"
#include "engine/ui/Image.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UIConnector.h"
#include "ui/menus/MenuFx.h"
#include "ui/menus/UITransition.h"
#include "ui/outfits/UIOutfitScreenMenu.h"

namespace topfloor {

void UIMenuOutfitsButton::Describe(Fields<UIMenuOutfitsButton>& fields) {
    fields.Require("redDot", &UIMenuOutfitsButton::redDot);
    fields.Require("button", &UIMenuOutfitsButton::button);
    fields.AddHandler("ToOutfitsScreen", &UIMenuOutfitsButton::ToOutfitsScreen);
}

void UIMenuOutfitsButton::Start() {
    proposal = OutfitsManager::instance ? OutfitsManager::instance->GetSkinBuyProposal() : nullptr;
    redDot->GetObject().SetActive(proposal.IsSet());
    button->autoScale = proposal.IsSet();
    button->UpdateButton();
}

void UIMenuOutfitsButton::ToOutfitsScreen() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    const Ref<UITransition> transition = UIConnector::GetTransition();
    // The list outlives a single use of the iris, so a handler left from an earlier closing would
    // run again here.
    transition->EventInEnd.Clear();
    transition->EventInEnd += {this, &UIMenuOutfitsButton::OpenBehindIris};
    transition->In();
}

void UIMenuOutfitsButton::OpenBehindIris() {
    const Ref<UIOutfitScreenMenu> menu = UIConnector::GetOutfitScreenMenu();
    // The menu must be active first: its Build waits for the canvas to place it.
    menu->GetObject().SetActive(true);
    menu->Build(OutfitsManager::instance->GetSkins(), proposal);
    UIConnector::GetTransition()->Out();
}

} // namespace topfloor
