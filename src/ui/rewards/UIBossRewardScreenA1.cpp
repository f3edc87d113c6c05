/*
 * Builds up to two reward cards from the remote price list, reveals them in timed steps and pays
 * gold for watched adverts. The base's Appear calls Init, which resets the widgets and makes
 * hidden cards; if an item was found, AppearVirtual starts the reveal and, beside it, the timer of
 * the advert button. An advert press runs through OnAdvertClosed, AdButtonHidden and
 * AdButtonShown, with adBusy blocking further presses until that round ends. Continue fades the
 * content out and then closes the screen through the base class.
 */
#include "ui/rewards/UIBossRewardScreenA1.h"

#include <cmath>
#include <map>

#include "economy/ItemsCollection.h"
#include "economy/OrvikWrapper.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/levels/LevelManager.h"
#include "framework/DLog.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFx.h"
#include "ui/rewards/UICurrencyAdder2D.h"
#include "ui/shop/UIProposalCardReward.h"

namespace topfloor {

namespace {
constexpr std::string_view ammoPrefix = "ammo";
constexpr std::string_view weaponPrefix = "weapon";

// The values named Time, Fade or after are seconds; titleFrom and cardFrom are the scales from
// which headings and cards grow to 1.
constexpr float shadeFadeTime = 0.39f;
constexpr float afterShade = 0.1f;
constexpr float titleFrom = 0.3f;
constexpr float titleTime = 0.3f;
constexpr float afterLogo = 0.65f;
constexpr float afterLabel = 0.3f;
constexpr float cardFrom = 0.5f;
constexpr float cardTime = 0.5f;
constexpr float afterLeftCard = 0.3f;
/// Time to look at the cards before the way on is offered.
constexpr float beforeContinue = 3.5f;
constexpr float continueTextAlpha = 0.8f;
constexpr float continueTextFade = 0.5f;
constexpr float pulseBaseAlpha = 0.7f;
constexpr float fadeAwayTime = 0.2f;
} // namespace

void UIBossRewardScreenA1::Describe(Fields<UIBossRewardScreenA1>& fields) {
    fields.Inherit<UIBossRewardScreen>();
    fields.Require("rewardItems", &UIBossRewardScreenA1::rewardItems);
    fields.Require("posLeft", &UIBossRewardScreenA1::posLeft);
    fields.Require("posRight", &UIBossRewardScreenA1::posRight);
    fields.Require("posCenter", &UIBossRewardScreenA1::posCenter);
    fields.Require("unlockPrefab", &UIBossRewardScreenA1::unlockPrefab);
    fields.Require("upgradePrefab", &UIBossRewardScreenA1::upgradePrefab);
    fields.Require("currencyNode", &UIBossRewardScreenA1::currencyNode);
    fields.Require("logoTransform", &UIBossRewardScreenA1::logoTransform);
    fields.Require("chooseRewardLabel", &UIBossRewardScreenA1::chooseRewardLabel);
    fields.Require("shade", &UIBossRewardScreenA1::shade);
    fields.Require("contentGroup", &UIBossRewardScreenA1::contentGroup);
    fields.Require("currencyAdder", &UIBossRewardScreenA1::currencyAdder);
    fields.Require("watchAdButtonObject", &UIBossRewardScreenA1::watchAdButtonObject);
    fields.Require("watchAdButton", &UIBossRewardScreenA1::watchAdButton);
    // The two button texts are optional and are checked for null where they are used. The
    // references taken with Require are used directly.
    fields.Add("watchAdButtonText", &UIBossRewardScreenA1::watchAdButtonText);
    fields.Add("watchAdButtonShowDelay", &UIBossRewardScreenA1::watchAdButtonShowDelay);
    fields.Add("watchAdButtonShowAnimTime", &UIBossRewardScreenA1::watchAdButtonShowAnimTime);
    fields.Require("continueButton", &UIBossRewardScreenA1::continueButton);
    fields.Add("continueButtonText", &UIBossRewardScreenA1::continueButtonText);
    fields.Add("fadeFreq", &UIBossRewardScreenA1::fadeFreq);
    fields.Add("fadeAmpl", &UIBossRewardScreenA1::fadeAmpl);
    fields.AddHandler("Continue", &UIBossRewardScreenA1::Continue);
    fields.AddHandler("Appear", &UIBossRewardScreenA1::Appear);
}

void UIBossRewardScreenA1::Awake() {
    // Reveal starts the shade at 0 and fades it up to this value, so the alpha set in the scene
    // has to be remembered before the first showing.
    shadeAlpha = shade->Alpha();
}

void UIBossRewardScreenA1::OnEnable() {
    // Paired with the removal in OnDisable, so that hiding and showing the screen again does not
    // leave two subscriptions and handle one press twice.
    watchAdButton->EventClick += {this, &UIBossRewardScreenA1::OnClickMoneyForAd};
}

void UIBossRewardScreenA1::OnDisable() {
    watchAdButton->EventClick -= {this, &UIBossRewardScreenA1::OnClickMoneyForAd};
}

bool UIBossRewardScreenA1::AmmoCardCheck(std::string& id) {
    if (!id.starts_with(ammoPrefix)) return false;
    // The id is rewritten in place: "ammo3" becomes "weapon3". An id without the prefix is left
    // untouched, so callers can go on using it as an item id.
    id = std::string(weaponPrefix) + id.substr(ammoPrefix.size());
    return true;
}

std::vector<ItemCostData> UIBossRewardScreenA1::ClearCompletedAmmoUpgrades(
    const std::vector<ItemCostData>& list) const {
    std::vector<ItemCostData> kept;
    std::map<std::string, int> steps;
    for (const ItemCostData& entry : list) {
        // Work on a copy, because AmmoCardCheck rewrites the id. The kept entry retains its "ammo"
        // prefix, by which GetItemsAndPrices later tells an upgrade from an unlock.
        std::string id = entry.id;
        if (!AmmoCardCheck(id)) {
            // A name that the catalogue lacks would take a card's place and show nothing on it.
            if (rewardItems->GetItemById(id)) {
                kept.push_back(entry);
            } else {
                Log::Warning("The boss reward list names {}, which is no item", entry.id);
            }
            continue;
        }
        const Ref<PlayerWeapon> weapon = rewardItems->GetWeaponById(id);
        if (!weapon) {
            DLog::Error("no such weapon!", DLog::Level::Normal, this);
            continue;
        }
        // Counts this weapon's ammunition entries in list order, starting at 0. The position in
        // the list is what gives an entry its step number.
        int& step = steps[id];
        // The weapon's first `Level` steps are taken; a step past its ammunition row would add nothing.
        const std::vector<int>* row = weapon->ammoPerLevel();
        const bool reachable = row && step + 1 < static_cast<int>(row->size());
        // With Level 2 and a row of 5 values, steps 0 and 1 are already taken, 2 and 3 are kept,
        // and 4 is dropped because 4 + 1 is not below 5.
        if (step >= weapon->Level() && reachable) kept.push_back(entry);
        // Dropped entries count too; otherwise the later entries of the same weapon would get too
        // low a step number.
        ++step;
    }
    return kept;
}

void UIBossRewardScreenA1::GetItemsAndPrices(Ref<PlayerItem>& left, Ref<PlayerItem>& right, bool& leftAmmo,
                                             bool& rightAmmo, int& leftPrice, int& rightPrice) const {
    std::vector<ItemCostData> list;
    // Without a remote proposal the list stays empty, both offers come out empty and the screen
    // closes without showing.
    if (RemoteConfigInitter::bossRewardProposal) list = RemoteConfigInitter::bossRewardProposal->Data();
    std::vector<std::string> owned;
    for (const Ref<PlayerItem>& item : rewardItems->GetAllUnlockedItems()) owned.push_back(item->id);
    // The comparison uses the entry's id as listed, so owning "weapon3" removes the entry
    // "weapon3" but leaves "ammo3" for the step check below.
    std::erase_if(list, [&](const ItemCostData& entry) {
        return std::find(owned.begin(), owned.end(), entry.id) != owned.end();
    });
    list = ClearCompletedAmmoUpgrades(list);

    // Clears its outputs before looking at the list, so an offer from an earlier showing cannot
    // survive when the list is now shorter. For an ammunition entry the item is the weapon itself,
    // found by the rewritten id.
    const auto offer = [&](std::size_t index, Ref<PlayerItem>& item, bool& ammo, int& price) {
        item = {};
        ammo = false;
        price = 0;
        if (index >= list.size()) return;
        std::string id = list[index].id;
        ammo = AmmoCardCheck(id);
        item = rewardItems->GetItemById(id);
        price = list[index].cost;
    };
    offer(0, left, leftAmmo, leftPrice);
    offer(1, right, rightAmmo, rightPrice);
}

int UIBossRewardScreenA1::AdvertGold() {
    // Without a level manager the gold of contract 0 applies.
    const int contract = LevelManager::instance ? LevelManager::instance->CurrentPack() : 0;
    return RemoteConfigInitter::GetGoldByContract(contract);
}

void UIBossRewardScreenA1::Init() {
    Prefs::SetString(ItemsCollection::PREF_LastItemUnlockedForAd, "");
    Prefs::SetString(ItemsCollection::PREF_LastItemUnlockedForMoney, "");
    SetToDefault();
    // Each showing starts with the full number of paid adverts.
    adMoneyAttempts = RemoteConfigInitter::bossRewardA1_AdWatchCountMax;
    // Fills leftItem and rightItem, which ShouldAppear reads right after Init.
    SetupUIRewardCards();
    OrvikWrapper::TrackRewardOffer(adPlace);
    if (watchAdButtonText) watchAdButtonText->SetText("+" + std::to_string(AdvertGold()));
}

void UIBossRewardScreenA1::SetToDefault() {
    logoTransform->GetObject().SetActive(false);
    chooseRewardLabel->GetObject().SetActive(false);
    shade->GetObject().SetActive(false);
    watchAdButton->GetObject().SetActive(true);
    watchAdButton->SetInteractable(false);
    // A scale tween left over from the last showing would otherwise go on changing the holder
    // after it is set to 0.
    KillTweens(watchAdButtonObject->GetTransform());
    watchAdButtonObject->GetTransform().SetLocalScale(0);
    adBusy = false;
    // A second showing starts from the same hidden state as the first.
    continueButton->GetObject().SetActive(false);
    continueButton->SetInteractable(true);
    // Continue leaves the group faded to 0, so the alpha has to be restored or a second showing
    // would be invisible.
    KillTweens(*contentGroup);
    contentGroup->SetAlpha(1);
}

void UIBossRewardScreenA1::SetupUIRewardCards() {
    // The cards are instantiated anew for each showing, so the previous pair is destroyed first or
    // it would stay under the holders.
    for (const Ref<UIProposalCardReward>& old : {cardLeft, cardRight}) {
        if (old) Destroy(Ref<SceneObject>(&old->GetObject()));
    }
    cardLeft = cardRight = {};
    GetItemsAndPrices(leftItem, rightItem, leftIsAmmo, rightIsAmmo, priceLeft, priceRight);
    // Two offers take the left and right places; a single one goes to the centre.
    const bool both = leftItem && rightItem;
    if (leftItem) {
        cardLeft = MakeCard(leftItem, leftIsAmmo, priceLeft, both ? *posLeft : *posCenter, PREF_BossRewardLeftIndex,
                            ItemsCollection::PREF_LastItemUnlockedForMoney);
    }
    if (rightItem) {
        cardRight = MakeCard(rightItem, rightIsAmmo, priceRight, both ? *posRight : *posCenter,
                             PREF_BossRewardRightIndex, ItemsCollection::PREF_LastItemUnlockedForAd);
    }
}

Ref<UIProposalCardReward> UIBossRewardScreenA1::MakeCard(const Ref<PlayerItem>& item, bool isAmmo, int price,
                                                         RectTransform& holder, std::string_view indexPref,
                                                         std::string_view lastBoughtPref) {
    const Ref<Transform> parent(&holder);
    Ref<UIProposalCardReward> card;
    if (isAmmo) {
        const Ref<UIProposalCardRewardUpgrade> upgrade = Instantiate(upgradePrefab, {.parent = parent});
        upgrade->Build(item, currencyNode, rewardItems, price, std::string(indexPref));
        card = upgrade;
    } else {
        const Ref<UIProposalCardRewardUnlock> unlock = Instantiate(unlockPrefab, {.parent = parent});
        unlock->Build(item, currencyNode, rewardItems, price, std::string(indexPref), std::string(lastBoughtPref));
        card = unlock;
    }
    card->GetTransform().SetLocalPosition(Vec3(0));
    // Stays inactive until CardEntrance turns it on at its moment in the reveal.
    card->GetObject().SetActive(false);
    return card;
}

void UIBossRewardScreenA1::AppearVirtual() {
    GetObject().SetActive(true);
    // Runs after the screen is active and before the advert button starts to grow.
    UpdateAdButton();
    StartRoutine(Reveal());
    // Without a single paid advert to give, the button would only promise gold that never comes.
    if (adMoneyAttempts < 1) {
        watchAdButton->GetObject().SetActive(false);
        return;
    }
    StartRoutine(
        WaitSecs(watchAdButtonShowDelay,
                 {this, [this] {
                      AnimateShowAdButton(watchAdButtonShowAnimTime, {this, &UIBossRewardScreenA1::AdButtonShown});
                  }}));
}

Routine UIBossRewardScreenA1::Reveal() {
    PlayUiSound(AudioPack::AudioPlace::UI_Popup_Apear);
    shade->GetObject().SetActive(true);
    shade->SetAlpha(0);
    shade->TweenAlpha(shadeAlpha, shadeFadeTime);
    co_await Seconds(afterShade);

    PopTitle(*logoTransform);
    co_await Seconds(afterLogo);
    PopTitle(*chooseRewardLabel);
    co_await Seconds(afterLabel);

    if (cardLeft) {
        CardEntrance(*cardLeft);
        co_await Seconds(afterLeftCard);
    }
    if (cardRight) CardEntrance(*cardRight);
    co_await Seconds(beforeContinue);

    continueButton->GetObject().SetActive(true);
    if (continueButtonText) {
        continueButtonText->SetAlpha(0);
        // The pulse starts only when this fade has ended, since Update would otherwise write the
        // same alpha while the tween is running.
        continueButtonText->TweenAlpha(continueTextAlpha, continueTextFade).OnComplete({this, [this] { fade = true; }});
    } else {
        fade = true;
    }
}

void UIBossRewardScreenA1::PopTitle(RectTransform& title) {
    title.GetObject().SetActive(true);
    title.SetLocalScale(titleFrom);
    title.TweenScale(1, titleTime).SetEase(Ease::OutQuad);
}

void UIBossRewardScreenA1::CardEntrance(UIProposalCardReward& card) {
    card.GetObject().SetActive(true);
    Transform& place = card.GetTransform();
    place.SetLocalScale(cardFrom);
    place.TweenScale(1, cardTime).SetEase(Ease::OutElastic, 1, 1);
    card.Appear();
}

void UIBossRewardScreenA1::Update() {
    if (!fade || !continueButtonText) return;
    fadeTimer += Time::Delta();
    // With the defaults the alpha swings between 0.6 and 0.8 about every 1.26 s. The cosine starts
    // at 1, so the pulse begins near 0.7 + 0.1 = 0.8, where the fade-in ended, without a visible
    // jump.
    continueButtonText->SetAlpha(pulseBaseAlpha + std::cos(fadeTimer * fadeFreq) * fadeAmpl);
}

void UIBossRewardScreenA1::OnClickMoneyForAd() {
    // One advert at a time, and none once the paid ones are used up: a press that reaches the button while it hides
    // or waits for its coins would otherwise pay again.
    if (adBusy || adMoneyAttempts < 1 || !watchAdButton->IsInteractable()) return;
    adBusy = true;
    watchAdButton->SetInteractable(false);
    OrvikWrapper::ShowRewarded(adPlace, {this, &UIBossRewardScreenA1::OnAdvertClosed});
}

void UIBossRewardScreenA1::OnAdvertClosed(bool watched) {
    // An advert that was not watched to its reward costs no attempt, and the button is usable
    // again at once.
    if (!watched || adMoneyAttempts < 1) {
        adBusy = false;
        watchAdButton->SetInteractable(adMoneyAttempts >= 1);
        return;
    }
    const int gold = AdvertGold();
    adMoneyAttempts -= 1;
    // The coins start from the button's place. The button then shrinks and stays busy until it has
    // grown back.
    currencyAdder->AddCurrency(watchAdButton->GetTransform().Position(), gold);
    AnimateHideAdButton(watchAdButtonShowAnimTime, {this, &UIBossRewardScreenA1::AdButtonHidden});
}

void UIBossRewardScreenA1::AdButtonHidden() {
    // After the last paid advert the button stays off and adBusy stays set; SetToDefault clears
    // both for the next showing.
    if (adMoneyAttempts < 1) {
        watchAdButton->GetObject().SetActive(false);
        return;
    }
    StartRoutine(
        WaitSecs(currencyAdder->ScatterTime() + currencyAdder->FlyInTime(),
                 {this, [this] {
                      AnimateShowAdButton(watchAdButtonShowAnimTime, {this, &UIBossRewardScreenA1::AdButtonShown});
                  }}));
}

void UIBossRewardScreenA1::AdButtonShown() {
    adBusy = false;
    watchAdButton->SetInteractable(true);
}

void UIBossRewardScreenA1::AnimateShowAdButton(float duration, Callback<> onFinished) {
    Transform& holder = watchAdButtonObject->GetTransform();
    // Show and hide drive the same scale, so a running tween is stopped before the new one starts
    // from the current size.
    KillTweens(holder);
    holder.TweenScale(1, duration).OnComplete(std::move(onFinished));
}

void UIBossRewardScreenA1::AnimateHideAdButton(float duration, Callback<> onFinished) {
    Transform& holder = watchAdButtonObject->GetTransform();
    KillTweens(holder);
    holder.TweenScale(0, duration).OnComplete(std::move(onFinished));
}

Routine UIBossRewardScreenA1::WaitSecs(float duration, Callback<> onFinished) {
    co_await Seconds(duration);
    onFinished();
}

void UIBossRewardScreenA1::UpdateAdButton() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    // The layout pass is needed only if the button holds a horizontal row; an inactive row counts
    // as well.
    if (!watchAdButton->GetObject().GetComponentInChildren<HorizontalLayoutGroup>(Search::All)) return;
    if (const Ref<Canvas> canvas = GetObject().GetComponentInParent<Canvas>()) canvas->UpdateLayout();
}

void UIBossRewardScreenA1::Continue() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    // Blocks a second press during the 0.2 s fade, which would otherwise start another fade and
    // raise EventClose again.
    continueButton->SetInteractable(false);
    contentGroup->TweenAlpha(0, fadeAwayTime).OnComplete({this, &UIBossRewardScreenA1::ContinueToNextScreen});
    // The cards are told at once, while the screen is still fading; either may be null.
    for (const Ref<UIProposalCardReward>& card : {cardLeft, cardRight}) {
        if (card) card->OnScreenEnd();
    }
}

} // namespace topfloor
