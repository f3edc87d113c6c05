#include "ui/contracts/UINewBossKillScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/hud/UILocationBar.h"
#include "ui/menus/MenuFx.h"

namespace topfloor {

void UINewBossKillScreen::Describe(Fields<UINewBossKillScreen>& fields) {
    fields.Add("cardsShift", &UINewBossKillScreen::cardsShift);
    fields.Require("shadeImage", &UINewBossKillScreen::shadeImage);
    fields.Require("ninjaImage", &UINewBossKillScreen::ninjaImage);
    fields.Require("targetText", &UINewBossKillScreen::targetText);
    fields.Require("eliminatedText", &UINewBossKillScreen::eliminatedText);
    fields.Require("locationProgressBar", &UINewBossKillScreen::locationProgressBar);
    fields.Require("cardCenter", &UINewBossKillScreen::cardCenter);
    fields.Require("newLocationRT", &UINewBossKillScreen::newLocationRT);
    fields.Require("newLocation", &UINewBossKillScreen::newLocation);
    fields.Require("rays", &UINewBossKillScreen::rays);
    fields.Require("locationUnlocked", &UINewBossKillScreen::locationUnlocked);
    fields.Require("goButton", &UINewBossKillScreen::goButton);
    fields.Require("currencyNode", &UINewBossKillScreen::currencyNode);
    fields.AddHandler("Continue", &UINewBossKillScreen::Continue);
}

void UINewBossKillScreen::Awake() {
    shadeAlpha = shadeImage->Alpha();
}

void UINewBossKillScreen::Appear(bool nextStage) {
    GetObject().SetActive(true);
    SetToDefault();
    Init();
    StartRoutine(Reveal(nextStage));
}

void UINewBossKillScreen::SetToDefault() {
    for (Component* part : std::initializer_list<Component*>{&*shadeImage, &*ninjaImage, &*targetText, &*eliminatedText,
                                                             &*locationProgressBar, &*goButton})
        part->GetObject().SetActive(false);
    locationProgressBar->Clear();
    cardsInitialized.clear();
}

void UINewBossKillScreen::Init() {}

Routine UINewBossKillScreen::Reveal(bool) {
    shadeImage->GetObject().SetActive(true);
    co_await Seconds(0.2f);
    Pop(*goButton);
}

Routine UINewBossKillScreen::RevealNewLocation() {
    co_return;
}

void UINewBossKillScreen::Continue() {
    goButton->SetInteractable(false);
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    EventClose();
}

} // namespace topfloor
