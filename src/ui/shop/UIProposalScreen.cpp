/*
 * Runs one showing of the offer around a roulette copied from a template. Appear resets the state
 * and gives the roulette one slot per pool entry; its events then come back as takes, rerolls and
 * fly-ins. The first take brings in the continue button, and OnCloseButton, pressed or called by
 * timer, sends the roulette away and leads to RaiseClose. Close is a separate call that reports
 * the pool and the takes and fades the screen out.
 */
#include "ui/shop/UIProposalScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "economy/ItemsCollection.h"
#include "economy/OrvikWrapper.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/offers/ProposalManager.h"
#include "economy/offers/ShopPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/DLog.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIButton.h"
#include "ui/menus/MenuFx.h"
#include "ui/shop/ShopRoulette.h"

namespace topfloor {

namespace {
constexpr float continueShowDelay = 1.5f;
constexpr float continuePulseDelay = 2.0f;
constexpr float continueStartScale = 0.6f;
constexpr float continuePopTime = 0.3f;
constexpr float autoCloseDelay = 0.2f;
constexpr float closeEventDelay = 0.35f;
constexpr float fadeAwayTime = 0.3f;
constexpr float labelBaseAlpha = 0.7f;
constexpr int reportedTakes = 3;

/// Orders ids as a reader would: letters alike whatever their case, the exact text breaking ties.
bool IdBefore(const std::string& a, const std::string& b) {
    // std::tolower is undefined for negative values other than EOF, so each char is taken as
    // unsigned char.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool less = std::ranges::lexicographical_compare(a, b, {}, lower, lower);
    const bool greater = std::ranges::lexicographical_compare(b, a, {}, lower, lower);
    // Both are false when the ids differ at most in case: "ammo" and "Ammo" fall through to the
    // exact comparison, which puts "Ammo" first. "apple" comes before "Banana" by the folded
    // comparison alone.
    if (less != greater) return less;
    return a < b;
}

/// What a slot shows when the offer left it empty: the money bag, always on sale.
Ref<PlayerItem> MoneyBag() {
    Ref<ItemsCollection> collection;
    // The offer's own collection is preferred and the inventory's is the fallback; with neither,
    // the slot's winner stays null.
    if (ProposalManager::instance) collection = ProposalManager::instance->MyItemCollection();
    if (!collection && PlayerInventory::instance) collection = PlayerInventory::instance->itemsCollection;
    return collection ? Ref<PlayerItem>(collection->GetMoneyItem()) : nullptr;
}
} // namespace

void UIProposalScreen::Describe(Fields<UIProposalScreen>& fields) {
    fields.Require("rouletteTemplate", &UIProposalScreen::rouletteTemplate);
    fields.Add("continueButton", &UIProposalScreen::continueButton);
    fields.Add("continueButtonText", &UIProposalScreen::continueButtonText);
    fields.Add("flyInTarget", &UIProposalScreen::flyInTarget);
    fields.Add("fadeFreq", &UIProposalScreen::fadeFreq);
    fields.Add("fadeAmpl", &UIProposalScreen::fadeAmpl);
    fields.Add("canvasGroup", &UIProposalScreen::canvasGroup);
    fields.AddHandler("OnCloseButton", &UIProposalScreen::OnCloseButton);
}

void UIProposalScreen::Appear(std::shared_ptr<ShopPool> newPool, bool rewarded, const std::string& newPlace, bool,
                              PossibleItemsForSlot possibleItemsFunc) {
    place = newPlace;
    pool = std::move(newPool);
    hasRewarded = rewarded;
    itemsAquired.clear();
    // Each showing brings its own continue button in: were the last showing's state kept, the button would never
    // come back, and an offer with adverts would have no way out.
    closing = false;
    continueShowed = false;
    fade = false;
    fadeTimer = 0;
    GetObject().SetActive(true);
    if (canvasGroup) {
        // The fade of the last Close may still be running; left alone it would take the alpha back
        // to 0 and then switch the screen off.
        KillTweens(*canvasGroup);
        canvasGroup->SetAlpha(1);
    }

    if (roulette) {
        DLog::Error("Попытка повторной инициализации рулетки", DLog::Level::Normal, this);
        Destroy(Ref<SceneObject>(&roulette->GetObject()));
        roulette = nullptr;
    }
    const Ref<SceneObject> copy = Instantiate(rouletteTemplate, {.parent = Ref<Transform>(&GetTransform())});
    copy->SetActive(true);
    roulette = copy->GetComponent<ShopRoulette>();
    // Handlers are attached before Setup and Appear, so an event raised inside those calls is not
    // lost.
    roulette->EventReroll += {this, &UIProposalScreen::OnRouletteReroll};
    roulette->EventItemBought += {this, &UIProposalScreen::OnCardBought};
    roulette->EventFlyIn += {this, &UIProposalScreen::OnFlyIn};

    std::vector<RouletteSlotData> slots;
    // A missing pool gives no slots at all; an empty slot in a pool still gets a column, with the
    // money bag.
    const int32_t size = pool ? pool->poolSize : 0;
    for (int32_t s = 0; s < size; ++s) {
        Ref<PlayerItem> winner = pool->GetItem(s);
        if (!winner) winner = MoneyBag();
        std::vector<Ref<PlayerItem>> candidates =
            possibleItemsFunc ? possibleItemsFunc(s) : std::vector<Ref<PlayerItem>>{};
        slots.push_back(RouletteSlotData::ForSlot(candidates, winner));
    }
    roulette->Setup(std::move(slots), flyInTarget, hasRewarded);
    roulette->Appear();
    if (continueButton) {
        // The last showing's continue left it locked.
        continueButton->SetInteractable(true);
        continueButton->GetObject().SetActive(false);
    }
}

void UIProposalScreen::OnCardBought(Ref<PlayerItem> item, bool ad) {
    // A second take must not start the timers again, as that would replay the button's entrance.
    if (!continueShowed) ShowContinueButton();
    // Listeners run before the item joins itemsAquired: on the first take they still see an empty
    // list.
    EventItemAcquire(item, ad);
    itemsAquired.push_back({item, ad});
}

void UIProposalScreen::ShowContinueButton() {
    continueShowed = true;
    // The button pops in at 1.5 and is full size at 1.8, so the pulse that starts at 2.0 finds it
    // settled. The flag above is set at once, not when the button shows.
    SingletonTimer::AddTimer(continueShowDelay, {this, [this] {
                                                     if (!continueButton) return;
                                                     Transform& at = continueButton->GetTransform();
                                                     at.SetLocalScale(continueStartScale);
                                                     continueButton->GetObject().SetActive(true);
                                                     at.TweenScale(1, continuePopTime).SetEase(Ease::OutQuad);
                                                 }});
    SingletonTimer::AddTimer(continuePulseDelay, {this, [this] { fade = true; }});
}

void UIProposalScreen::Update() {
    if (!fade || !continueButtonText) return;
    fadeTimer += Time::Delta();
    // With the default fields the alpha swings between 0.7 - 0.3 = 0.4 and 0.7 + 0.3 = 1, one
    // swing taking about 6.28 / 4 = 1.57.
    continueButtonText->SetAlpha(labelBaseAlpha + std::cos(fadeTimer * fadeFreq) * fadeAmpl);
}

void UIProposalScreen::OnFlyIn() {
    // An offer without adverts closes by itself after the fly-in; with them the screen waits for
    // the continue button.
    if (!hasRewarded) SingletonTimer::AddTimer(autoCloseDelay, {this, &UIProposalScreen::OnCloseButton});
}

void UIProposalScreen::OnCloseButton() {
    // The button and the automatic close may both come; the screen closes once a showing.
    if (closing || !roulette) return;
    closing = true;
    if (continueButton) continueButton->SetInteractable(false);
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    roulette->Disappear();
    if (PlayerInventory::instance) PlayerInventory::instance->Save();
    SingletonTimer::AddTimer(closeEventDelay, {this, &UIProposalScreen::RaiseClose});
}

void UIProposalScreen::RaiseClose() {
    // Listeners can still reach the roulette, which is destroyed after they return.
    EventClose();
    if (roulette) Destroy(Ref<SceneObject>(&roulette->GetObject()));
    roulette = nullptr;
}

void UIProposalScreen::OnRouletteReroll() {
    if (!roulette) return;
    roulette->ShuffleSlotData();
    roulette->StartRolling();
}

std::string UIProposalScreen::BuildClosedRecord() const {
    std::vector<ItemAqusitionInfo> sorted = itemsAquired;
    std::ranges::stable_sort(sorted, [](const ItemAqusitionInfo& a, const ItemAqusitionInfo& b) {
        return IdBefore(a.item ? a.item->id : std::string(), b.item ? b.item->id : std::string());
    });
    nlohmann::ordered_json record;
    std::string offered;
    // Each slot keeps its place: ids a and c around an empty slot give "a++c". A missing pool
    // gives an empty string.
    for (int32_t i = 0; pool && i < pool->poolSize; ++i) {
        if (i > 0) offered += "+";
        if (const Ref<PlayerItem> item = pool->GetItem(i)) offered += item->id;
    }
    record["offered"] = offered;
    for (int n = 1; n <= reportedTakes; ++n) {
        // Takes of "Zed" and "ammo" are written as ammo, Zed, None. An entry without an item sorts
        // first, under an empty id, and also reads None; entries past the third are not written.
        const bool present = n <= static_cast<int>(sorted.size()) && sorted[n - 1].item;
        record["choosen_" + std::to_string(n)] = present ? sorted[n - 1].item->id : std::string("None");
    }
    record["get_type"] = "free_ads_ads";
    return record.dump();
}

void UIProposalScreen::Close() {
    const std::string json = BuildClosedRecord();
    OrvikWrapper::TrackEvent("shop_closed", json, place);
    DLog::Log(json + " | " + place, DLog::Level::Normal, this);
    // With no canvasGroup there is nothing to fade, so the screen is switched off at once.
    if (!canvasGroup) {
        GetObject().SetActive(false);
        return;
    }
    canvasGroup->TweenAlpha(0, fadeAwayTime).OnComplete({this, [this] { GetObject().SetActive(false); }});
}

} // namespace topfloor
