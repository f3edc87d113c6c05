/*
 * Presents a single outfit for sale and reports the player's choice through OnClose. Build fills
 * in the card, preview and price, shrinks the parts to nothing and starts their entrance, while a
 * separate timer reveals the refusal text. Buy and NoThanks both end in Close, which raises the
 * event but leaves the popup showing. Skin() and both choices rely on the outfit stored by Build,
 * so it has to come first.
 */
#include "ui/outfits/UIOutfitScreen.h"

#include "economy/OrvikWrapper.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/SingletonTimer.h"
#include "ui/contracts/UIDefaultWeaponCard.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFx.h"
#include "ui/outfits/UIOutfitPreview.h"

namespace topfloor {

namespace {
/// The refusal comes only after the offer has had a moment alone.
constexpr float noThanksDelay = 3;
/// Every step of the entrance overshoots a little and settles fast.
constexpr float popAmplitude = 1.3f;
constexpr float popPeriod = 0.4f;
} // namespace

void UIOutfitScreen::Describe(Fields<UIOutfitScreen>& fields) {
    fields.Require("defaultWeaponCard", &UIOutfitScreen::defaultWeaponCard);
    fields.Require("outfitPreview", &UIOutfitScreen::outfitPreview);
    fields.Require("currencyNode", &UIOutfitScreen::currencyNode);
    fields.Require("priceTag", &UIOutfitScreen::priceTag);
    fields.Require("noThanksText", &UIOutfitScreen::noThanksText);
    fields.Require("topPanel", &UIOutfitScreen::topPanel);
    fields.Require("buyButton", &UIOutfitScreen::buyButton);
    fields.Require("defaultWeapon", &UIOutfitScreen::defaultWeapon);
    fields.Require("skinPanel", &UIOutfitScreen::skinPanel);
    fields.Require("glowEffect", &UIOutfitScreen::glowEffect);
    fields.AddHandler("Buy", &UIOutfitScreen::Buy);
    fields.AddHandler("NoThanks", &UIOutfitScreen::NoThanks);
}

void UIOutfitScreen::Build(const Ref<PlayerSkin>& newSkin) {
    skin = newSkin;
    defaultWeaponCard->Build(skin->defaultWeapon);
    outfitPreview->Build(skin);
    priceTag->SetText(std::to_string(skin->Price()));
    // The price text has just changed, so the layout is brought up to date before the parts are
    // scaled.
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) canvas->UpdateLayout();
    noThanksText->SetActive(false);
    SingletonTimer::AddTimer(noThanksDelay, {this, &UIOutfitScreen::ShowNoThanks});
    // The entrance tweens only name their end scale of 1, so the parts must be set to zero
    // beforehand or there would be nothing to see.
    for (RectTransform* part : {&*topPanel, &*buyButton, &*defaultWeapon, &*skinPanel, &*glowEffect})
        part->SetLocalScale(Vec3(0));
    AppearSequence();
    PlayUiSound(AudioPack::AudioPlace::UI_Popup_Apear);
}

void UIOutfitScreen::ShowNoThanks() {
    noThanksText->SetActive(true);
}

void UIOutfitScreen::AppearSequence() {
    const auto pop = [](RectTransform& part, float time) {
        return part.TweenScale(1, time).SetEase(Ease::OutElastic, popAmplitude, popPeriod);
    };
    // Append waits for what came before and Join runs beside it: top panel from 0 to 0.4 s, skin
    // panel and glow to 0.8 s, weapon to 1.1 s, buy button to 1.5 s. The entrance is thus over
    // well before the refusal text appears at 3 s.
    Sequence(GetTransform())
        .Append(pop(*topPanel, 0.4f))
        .Append(pop(*skinPanel, 0.4f))
        .Join(glowEffect->TweenScale(1, 0.4f).SetEase(Ease::OutQuad))
        .Append(pop(*defaultWeapon, 0.3f))
        .Append(pop(*buyButton, 0.4f));
}

void UIOutfitScreen::Buy() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    const int price = skin->Price();
    // A balance equal to the price is enough: with a price of 500, 500 buys and 499 returns here,
    // leaving the popup open and OnClose unraised.
    if (currencyNode->GetCurrency() < price) return;
    currencyNode->SpendCurrency(price, "skin_buy_popup");
    OutfitsManager& outfits = *OutfitsManager::instance;
    // The outfit is made available before it is selected, so the manager is never asked to wear
    // one that is not owned.
    outfits.SetSkinAvailable(skin, true);
    outfits.SelectSkin(skin);
    Close(true);
    OrvikWrapper::TrackItem(skin->skinId(), 1, OrvikSourceType::SoftCurrency,
                            {{"type", std::string("outfit")}, {"source", std::string("outfit_popup")}});
}

void UIOutfitScreen::NoThanks() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    OrvikWrapper::TrackLoss(skin->skinId(), 0, OrvikSourceType::SoftCurrency,
                            {{"source", std::string("outfit_popup")}});
    Close(false);
}

void UIOutfitScreen::Close(bool result) {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    OnClose(result);
}

} // namespace topfloor
