/*
 * Runs the contract-done show in one or two passes of the same routine. Appear clears what an
 * earlier pass left, has Init lay out hidden cards for the location's open contracts, the current
 * one at index 0, and starts Reveal. The first pass crosses out, pays and flies the current card
 * into the bar, then offers the go button or, after the location's last contract, hands over to
 * RevealNewLocation. That one advances the level data and calls Appear for the second pass, which
 * shows the new location's cards and then the button.
 */
#include "ui/contracts/UINewBossKillScreen.h"

#include "economy/OrvikWrapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "flow/locations/LocationSettings.h"
#include "framework/DLog.h"
#include "ui/contracts/ContractCardBuilder.h"
#include "ui/contracts/UIContractCardAbstract.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/hud/UILocationBar.h"
#include "ui/menus/MenuFx.h"
#include "ui/rewards/UICurrencyAdder2D.h"

namespace topfloor {

namespace {
constexpr float portraitStartScale = 1.1f;
/// A card drops from this far above its place when it materialises.
constexpr float materializeShift = 25;
constexpr float materializeTime = 0.5f;
constexpr float darkenTime = 0.4375f;
// Has to stay under the fixed second that Reveal waits when there is a single card, or that card
// would be hidden before it lands.
constexpr float cardFlightTime = 0.85f;
/// The finished card shrinks to this as it lands on its node.
constexpr float cardInBarScale = 0.1f;
/// The bar shrinks to this as the new location takes the stage.
constexpr float barLeavingScale = 0.6f;
} // namespace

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
    fields.Require("currencyAdder", &UINewBossKillScreen::currencyAdder);
    fields.Require("currencyNode", &UINewBossKillScreen::currencyNode);
    fields.Require("cardBuilder", &UINewBossKillScreen::cardBuilder);
    fields.AddHandler("Continue", &UINewBossKillScreen::Continue);
}

void UINewBossKillScreen::Awake() {
    // Reveal fades the shade up from 0, so its original strength is kept here as the value to fade
    // to.
    shadeAlpha = shadeImage->Alpha();
}

void UINewBossKillScreen::Appear(bool nextStage) {
    const LevelManager& levels = *LevelManager::instance;
    const Ref<LevelPack> pack = levels.GetPack();
    DLog::Log("Contract:" + std::to_string(levels.CurrentPack()) + "  Pack: " + (pack ? pack->Name() : std::string()),
              DLog::Level::Normal, this);
    GetObject().SetActive(true);
    SetToDefault();
    Init();
    StartRoutine(Reveal(nextStage));
}

void UINewBossKillScreen::SetToDefault() {
    // The new location's picture, rays and caption are not in this list, so what RevealNewLocation
    // put on stage is left alone when it calls Appear for the second pass.
    for (Component* part : std::initializer_list<Component*>{&*shadeImage, &*ninjaImage, &*targetText, &*eliminatedText,
                                                             &*locationProgressBar, &*goButton})
        part->GetObject().SetActive(false);
    locationProgressBar->Clear();
    for (const Ref<UIContractCardAbstract>& card : cardsInitialized) {
        if (card) Destroy(Ref<SceneObject>(&card->GetObject()));
    }
    cardsInitialized.clear();
}

void UINewBossKillScreen::Init() {
    const LevelManager& levels = *LevelManager::instance;
    std::vector<Ref<LevelPack>> packs;
    int filled = 0;
    levels.GetAllPacksForCurrentLocation(packs, filled);
    const int full = static_cast<int>(packs.size());
    // With 4 packs of which 1 is filled there are 3 cards; with 3 filled there is one card, and
    // needsRefill is set because finishing it completes the location.
    const int cards = full - filled;
    needsRefill = full == filled + 1;
    const Ref<LocationSettings> location = levels.GetLocation();
    const Ref<LocationSettings> next = levels.GetNextLocation();
    const Ref<Sprite> locationSprite = location ? location->LocationSprite() : nullptr;
    locationProgressBar->Init(locationSprite, next ? next->LocationSprite() : nullptr, filled, full);
    // A negative count would turn into a huge size, so it is held at 0.
    cardsInitialized.assign(static_cast<std::size_t>(std::max(cards, 0)), nullptr);
    // Goes from the furthest contract to the current one, so that the current card is made last
    // and lies over its neighbours.
    for (int k = cards - 1; k >= 0; --k) {
        const Ref<UIContractCardAbstract> card =
            cardBuilder->Build(levels.CurrentPack() + k, locationSprite, GetTransform());
        // Runs from -0.5 to 0.5 across the cards: three cards sit at -1.5, 0 and 1.5 times
        // cardsShift from the centre. A single card gets 0, which also avoids dividing by zero.
        const float spread = cards < 2 ? 0 : static_cast<float>(k) / static_cast<float>(cards - 1) - 0.5f;
        card->BaseTransform()->SetAnchoredPosition(cardCenter->AnchoredPosition() +
                                                   cardsShift * static_cast<float>(cards) * spread);
        card->GetObject().SetActive(false);
        cardsInitialized[static_cast<std::size_t>(k)] = card;
    }
    // The coins fly over the cards.
    currencyAdder->GetTransform().SetSiblingIndex(GetTransform().ChildCount() - 1);
}

Routine UINewBossKillScreen::Reveal(bool nextStage) {
    // The header.
    if (!nextStage) {
        PlayUiSound(AudioPack::AudioPlace::UI_Popup_Apear);
        shadeImage->GetObject().SetActive(true);
        shadeImage->SetAlpha(0);
        shadeImage->TweenAlpha(shadeAlpha, 0.45f);
        co_await Seconds(0.15f);
        Pop(*ninjaImage, portraitStartScale, 0.75f);
        ninjaImage->SetAlpha(0);
        ninjaImage->TweenAlpha(1, 0.5f);
        Pop(*targetText, 0.6f, 0.5f);
        Pop(*eliminatedText, 0.6f, 0.5f);
        co_await Seconds(0.2f);
        Pop(*locationProgressBar);
    } else {
        // The header was on screen before this pass, so it comes back without its entrance. The
        // bar is left out and stays hidden.
        for (Component* part :
             std::initializer_list<Component*>{&*shadeImage, &*ninjaImage, &*targetText, &*eliminatedText})
            part->GetObject().SetActive(true);
        co_await Seconds(0.6f);
        co_await Seconds(0.2f);
    }
    co_await Seconds(0.2f);

    // The cards.
    const int cards = static_cast<int>(cardsInitialized.size());
    if (!nextStage) {
        // The cards pop up together, with no wait between them, and those after the current
        // contract start to darken at once.
        for (int k = 0; k < cards; ++k) {
            UIContractCardAbstract& card = *cardsInitialized[static_cast<std::size_t>(k)];
            PlayUiSound(AudioPack::AudioPlace::UI_Equip_Appear);
            card.GetObject().SetActive(true);
            Pop(*card.BaseTransform(), 0.8f, 0.4f);
            if (k > 0) card.ChangeBaseColor(true, 0.15f);
        }
        co_await Seconds(0.7f);
    } else {
        // Here the cards drop in one by one, the current contract's last, and the later contracts
        // darken when their drop is well under way.
        for (int k = cards - 1; k >= 0; --k) {
            const Ref<UIContractCardAbstract> card = cardsInitialized[static_cast<std::size_t>(k)];
            PlayUiSound(AudioPack::AudioPlace::UI_Equip_Appear);
            card->GetObject().SetActive(true);
            card->Materialize(materializeShift, materializeTime);
            co_await Seconds(0.31f);
            if (k > 0) card->ChangeBaseColor(true, darkenTime);
        }
        co_await Seconds(0.7f);
        co_await Seconds(0.3f);
        // The new location's pass pays nothing and reveals nothing more: its cards are laid out and the screen waits.
        Pop(*goButton);
        co_return;
    }

    // The finished contract: crossed out, paid, and flown into the bar.
    const Ref<UIContractCardAbstract> done = cardsInitialized.front();
    PlayUiSound(AudioPack::AudioPlace::UI_Target_Eliminated);
    done->ShowCross(0.25f);
    co_await Seconds(0.4f);
    done->ReduceMoney(0.4f);
    OrvikWrapper::TrackSoftIncome(done->MoneyAmount(), currencyNode->GetCurrency(), "contract_reward");
    // The start position is read while the card is still in its place, and the amount is the full
    // reward although the text is already counting down.
    currencyAdder->AddCurrency(done->GetMoneyFlyOutPos(), done->MoneyAmount());
    // Outlasts the 0.4 seconds of the count-down and its fade, so the reward has gone from the
    // card before it takes off.
    co_await Seconds(0.5f);
    done->FlyInBar(locationProgressBar->GetNextBarNodePos(), Vec2(cardInBarScale), cardFlightTime);
    PlayUiSound(AudioPack::AudioPlace::UI_Contract_Done);
    // Both branches wait at least the flight's 0.85 seconds, as 0.595 and 0.255 or as a full
    // second, so the node is filled and the card hidden after the landing. With more cards, the
    // next contract lights up on the way.
    if (cards > 1) {
        co_await Seconds(0.7f * cardFlightTime);
        cardsInitialized[1]->ChangeBaseColor(false, 0.5f);
        co_await Seconds(0.3f * cardFlightTime);
    } else {
        co_await Seconds(1);
    }
    locationProgressBar->FillNext();
    done->GetObject().SetActive(false);
    co_await Seconds(0.3f);

    if (!needsRefill) {
        Pop(*goButton);
        co_return;
    }
    co_await Seconds(0.3f);
    StartRoutine(RevealNewLocation());
}

Routine UINewBossKillScreen::RevealNewLocation() {
    // The next location's picture leaves the bar and takes the stage.
    RectTransform& stage = *newLocationRT;
    // The picture's own place and scale are where the move ends, so they are read before it is put
    // over the bar's icon. Its depth is kept.
    const Vec3 place = stage.Position();
    const Vec3 scale = stage.LocalScale();
    stage.GetObject().SetActive(true);
    newLocation->SetSprite(locationProgressBar->GetNextLocationSprite());
    stage.SetLocalScale(1);
    const Vec2 from = locationProgressBar->GetNextLocationPos();
    stage.SetPosition(Vec3(from.x, from.y, place.z));
    stage.TweenScale(scale, 0.5f).SetEase(Ease::InOutQuad);
    stage.TweenPosition(place, 0.5f).SetEase(Ease::InOutQuad);
    locationProgressBar->FadeNextLocation(0.2f);
    // Shorter than the half second of the move, so the rays and the caption come in while the
    // picture is still arriving.
    co_await Seconds(0.4f);

    rays->GetObject().SetActive(true);
    rays->GetTransform().SetLocalScale(0.6f);
    rays->GetTransform().TweenScale(1, 0.3f);
    locationUnlocked->GetObject().SetActive(true);
    locationUnlocked->SetAlpha(0);
    locationUnlocked->TweenAlpha(1, 0.4f);
    Transform& bar = locationProgressBar->GetTransform();
    bar.SetLocalScale(1);
    bar.TweenScale(barLeavingScale, 0.3f);
    co_await Seconds(0.3f);

    locationProgressBar->GetObject().SetActive(false);
    // Has to come before Appear, whose Init asks the level manager again for the current packs and
    // locations.
    LevelEndFunctions::instance->IncreaseLevelData();
    Appear(true);
}

void UINewBossKillScreen::Continue() {
    // Blocks further clicks before EventClose is raised, so that a second click does not raise it
    // again.
    goButton->SetInteractable(false);
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    EventClose();
}

} // namespace topfloor
