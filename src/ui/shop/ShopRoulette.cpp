/*
 * Runs a row of spinning columns as one offer. Setup gives the columns their cards, so it comes
 * before Appear, which starts the first spin; the columns then report to OnRollFinish, which opens
 * them for clicks once all stand still. A click passes through ItemClicked, free or after an
 * advert, to DoActualPurchaseForSlot, which parks the item in `pending` until ApplyTaken hands it
 * to the inventory. A watched reroll advert only raises EventReroll: new targets and the new spin
 * are separate calls, ShuffleSlotData and then StartRolling.
 */
#include "ui/shop/ShopRoulette.h"

#include <algorithm>

#include "economy/AudioManager.h"
#include "economy/OrvikWrapper.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/DLog.h"
#include "ui/hud/UIButton.h"
#include "ui/shop/RollingSlot.h"

namespace topfloor {

namespace {
constexpr float fadeInTime = 0.5f;
constexpr float enterScale = 0.7f;
constexpr float enterTime = 0.4f;
constexpr float rerollPopScale = 0.7f;
constexpr float rerollPopTime = 0.4f;
constexpr float cardPulseDelay = 1.8f;
constexpr float adPulseDelay = 1.5f;
constexpr float pulseOffsetStep = 0.66f;
constexpr float rerollFadeTime = 0.5f;
constexpr float fadeOutTime = 0.2f;
constexpr float leaveScale = 0.85f;
constexpr float leaveTime = 0.3f;
// Rerolling and claiming ask for adverts under separate place names, so one can be available while
// the other is not.
constexpr std::string_view rerollPlace = "ad_rewarded_reroll";
constexpr std::string_view claimPlace = "ad_rewarded_claim_shop";
} // namespace

// Only settings and scene references are listed. Run state such as slotData, freeTaken and pending
// stays out and is filled by Setup and by clicks.
void ShopRoulette::Describe(Fields<ShopRoulette>& fields) {
    fields.Add("delayBeforeFirstRoll", &ShopRoulette::delayBeforeFirstRoll);
    fields.Add("delayBetweenRolls", &ShopRoulette::delayBetweenRolls);
    fields.Add("rollSpeed", &ShopRoulette::rollSpeed);
    fields.Add("rollTime", &ShopRoulette::rollTime);
    fields.Add("slots", &ShopRoulette::slots);
    fields.Add("rerollBtn", &ShopRoulette::rerollBtn);
    fields.Add("canvasGroup", &ShopRoulette::canvasGroup);
    fields.Add("items", &ShopRoulette::items);
    fields.AddHandler("OnRerollButton", &ShopRoulette::OnRerollButton);
}

void ShopRoulette::OnEnable() {
    if (rerollBtn) rerollBtn->EventClick += {this, &ShopRoulette::OnRerollButton};
    for (const Ref<RollingSlot>& slot : slots) {
        if (!slot) continue;
        slot->EventItemClick += {this, &ShopRoulette::ItemClicked};
        slot->EventFlyIn += {this, &ShopRoulette::OnItemFlyIn};
    }
}

// Mirrors OnEnable pair by pair; a handler added there needs its removal here, or enabling again
// would subscribe it twice.
void ShopRoulette::OnDisable() {
    if (rerollBtn) rerollBtn->EventClick -= {this, &ShopRoulette::OnRerollButton};
    for (const Ref<RollingSlot>& slot : slots) {
        if (!slot) continue;
        slot->EventItemClick -= {this, &ShopRoulette::ItemClicked};
        slot->EventFlyIn -= {this, &ShopRoulette::OnItemFlyIn};
    }
}

// The records are stored before InitSlots runs because it reads the member, not the argument.
// OnItemBought is subscribed here rather than in OnEnable because it removes itself at the first
// take and must not return when the object is enabled again.
void ShopRoulette::Setup(std::vector<RouletteSlotData> data, Ref<RectTransform> cardFlyInRect, bool rewarded) {
    slotData = std::move(data);
    hasRewarded = rewarded;
    InitSlots(cardFlyInRect);
    EventItemBought += {this, &ShopRoulette::OnItemBought};
}

void ShopRoulette::InitSlots(const Ref<RectTransform>& cardFlyInRect) {
    // A surplus is logged and setup goes on: with 4 records and 3 columns, the fourth record
    // reaches no column.
    if (slots.size() < slotData.size())
        DLog::Error("Кол-во данных больше чем кол-во слотов", DLog::Level::Normal, this);
    // A column without a record of its own is given an empty one and shows empty cards.
    for (size_t i = 0; i < slots.size(); ++i) {
        const RouletteSlotData record = i < slotData.size() ? slotData[i] : RouletteSlotData();
        slots[i]->Setup(record, cardFlyInRect, rollSpeed, rollTime);
    }
}

void ShopRoulette::Appear() {
    // The button stays hidden through the first spin; OnRollFinish shows it once all columns have
    // stopped.
    if (rerollBtn) rerollBtn->GetObject().SetActive(false);
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        canvasGroup->TweenAlpha(1, fadeInTime);
    }
    GetTransform().SetLocalScale(enterScale);
    GetTransform().TweenScale(1, enterTime).SetEase(Ease::OutBack);
    for (size_t i = 0; i < slots.size(); ++i) {
        // The delay grows with the column index: at the default 0.5, three columns get 0, 0.5 and
        // 1, so they stop one after another.
        slots[i]->Roll({this, &ShopRoulette::OnRollFinish}, delayBeforeFirstRoll * static_cast<float>(i));
    }
}

// A null entry counts as not finished and holds the whole group back, while an empty list counts
// as finished.
bool ShopRoulette::AllFinished() const {
    return std::ranges::all_of(slots, [](const Ref<RollingSlot>& slot) {
        return slot && slot->StateOfRoll() == RollingSlot::RollingState::Finished;
    });
}

// Shared by all columns as their finish callback, for the first spin and for rerolls. Calls that
// come while another column is still moving end at the check, so the offer opens once per spin.
void ShopRoulette::OnRollFinish() {
    if (!AllFinished()) return;
    if (rerollBtn) {
        SceneObject& object = rerollBtn->GetObject();
        object.SetActive(true);
        object.GetTransform().SetLocalScale(rerollPopScale);
        const Ref<UIButton> button = rerollBtn;
        object.GetTransform()
            .TweenScale(1, rerollPopTime)
            .SetEase(Ease::OutBack)
            .OnComplete({button, [button] { button->SetInteractable(true); }});
    }
    OrvikWrapper::TrackRewardOffer(rerollPlace);
    for (const Ref<RollingSlot>& slot : slots) slot->SetInteractable(true);
    autoscaleTimer =
        SingletonTimer::AddTimer(cardPulseDelay, {this, [this] {
                                                      // Offsets go by column position: 0.66 for the first,
                                                      // 0 for the middle one and 1.32 for the third. The
                                                      // loop's limit of 3 matches this array and has to
                                                      // change with it.
                                                      const float offsets[] = {pulseOffsetStep, 0, 2 * pulseOffsetStep};
                                                      for (size_t i = 0; i < slots.size() && i < 3; ++i) {
                                                          if (slots[i]) slots[i]->SetupCardAutoscale(offsets[i]);
                                                      }
                                                  }});
}

void ShopRoulette::OnRerollButton() {
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::Button_Click, Vec3(0));
    // Both conditions are tested at the click, after the sound, so a refused click is still heard.
    // An advert closed early raises nothing and leaves the columns as they are.
    if (!AllFinished() || !OrvikWrapper::isRewardedAvailable(rerollPlace)) return;
    OrvikWrapper::ShowRewarded(rerollPlace, {this, [this](bool watched) {
                                                 if (watched) EventReroll();
                                             }});
}

void ShopRoulette::ShuffleSlotData() {
    // Each column stops on one of its first cards, as many as there are columns; a shorter column keeps to its own.
    for (size_t i = 0; i < slots.size(); ++i) {
        // Since one branch is a temporary, the expression yields a copy in both cases; the const
        // reference keeps it alive for this pass of the loop.
        const RouletteSlotData& record = i < slotData.size() ? slotData[i] : RouletteSlotData();
        slots[i]->ChangeCorrectItem(record.RandomIndex(slotData.size()));
    }
}

// Locks the button and all columns before any of them moves. OnRollFinish unlocks them, so every
// column has to reach Finished again before a click counts.
void ShopRoulette::StartRolling() {
    if (rerollBtn) rerollBtn->SetInteractable(false);
    for (const Ref<RollingSlot>& slot : slots) slot->SetInteractable(false);
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->Reroll({this, &ShopRoulette::OnRollFinish}, delayBetweenRolls * static_cast<float>(i));
    }
}

// Routes a click by the column's purchase model. WatchAd columns need a watched advert each, and a
// failed attempt is reported back to the column with a short message. Other columns share the
// single free take guarded by freeTaken.
void ShopRoulette::ItemClicked(Ref<RollingSlot> slot) {
    if (!slot || !slot->ChosenCardItem()) return;
    if (slot->ModelOfPurchse() == RollingSlot::PurchaseModel::WatchAd) {
        if (!OrvikWrapper::isRewardedAvailable(claimPlace)) {
            slot->ProcessPurchase(false, "TRY LATER");
            return;
        }
        OrvikWrapper::ShowRewarded(claimPlace, {this, [this, slot](bool watched) {
                                                    // The advert answers later than the click, so the
                                                    // column is tested again before use.
                                                    if (!slot) return;
                                                    if (watched) {
                                                        DoActualPurchaseForSlot(slot, true);
                                                    } else {
                                                        slot->ProcessPurchase(false, "PLEASE REPEAT");
                                                    }
                                                }});
        return;
    }
    // One item is free; the others cost an advert, or are not for taking at all on an offer without adverts.
    if (freeTaken) return;
    // Set before the purchase raises EventItemBought, so a click made from a listener already
    // finds the free take spent.
    freeTaken = true;
    DoActualPurchaseForSlot(slot, false);
    if (!hasRewarded) {
        for (const Ref<RollingSlot>& other : slots) {
            if (other != slot) other->SetInteractable(false);
        }
        return;
    }
    std::vector<Ref<RollingSlot>> others;
    for (const Ref<RollingSlot>& other : slots) {
        if (other == slot) continue;
        // The card pulse stops before the column changes to the advert model; the advert button
        // starts its own pulse after the delay below.
        other->DisableAutoscale();
        other->SetPurchaseModel(RollingSlot::PurchaseModel::WatchAd);
        others.push_back(other);
    }
    // The offset follows the position in `others`, not the column number: after a take from the
    // middle column, the first gets 0 and the third 0.66.
    SingletonTimer::AddTimer(adPulseDelay, {this, [others] {
                                                for (size_t k = 0; k < others.size(); ++k) {
                                                    if (others[k])
                                                        others[k]->SetupAdButtonAutoscale(pulseOffsetStep * k);
                                                }
                                            }});
}

// Order matters here. The item is read while the card is still in place, and it enters `pending`
// before ProcessPurchase starts the flight, because a landing with no entry is ignored. The search
// through `pending` refuses a second take from a column whose card is still flying.
void ShopRoulette::DoActualPurchaseForSlot(const Ref<RollingSlot>& slot, bool throughAd) {
    // A column gives its item once: its card is gone after the first take.
    const Ref<PlayerItem> item = slot->ChosenCardItem();
    if (!item || std::ranges::any_of(pending, [&](const auto& take) { return take.first == slot; })) return;
    const bool paidByAd = slot->ModelOfPurchse() == RollingSlot::PurchaseModel::WatchAd;
    OrvikWrapper::TrackEvent((paidByAd ? "rewardedbuy_" : "buy_") + item->id);
    pending.emplace_back(slot, item);
    slot->ProcessPurchase(true, "");
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::UI_Equip_Select, Vec3(0));
    EventItemBought(item, throughAd);
}

// Ends rerolling at the first take: the handler unsubscribes itself, so later takes do not restart
// the fade.
void ShopRoulette::OnItemBought(Ref<PlayerItem>, bool) {
    EventItemBought -= {this, &ShopRoulette::OnItemBought};
    if (!rerollBtn) return;
    SceneObject& object = rerollBtn->GetObject();
    Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (!group) group = object.AddComponent<CanvasGroup>();
    group->SetAlpha(1);
    const Ref<UIButton> button = rerollBtn;
    group->TweenAlpha(0, rerollFadeTime).OnComplete({button, [button, group] {
                                                         button->GetObject().SetActive(false);
                                                         // The group now stands at alpha 0; left on the
                                                         // object, it would keep the button invisible if it
                                                         // were shown again.
                                                         if (group) Destroy(group);
                                                     }});
}

// The one place where a taken item reaches the inventory. Removing the entry first means a landing
// and a departure cannot both apply it.
bool ShopRoulette::ApplyTaken(const Ref<RollingSlot>& slot) {
    const auto found = std::ranges::find_if(pending, [&](const auto& take) { return take.first == slot; });
    if (found == pending.end()) return false;
    const Ref<PlayerItem> item = found->second;
    // The item was copied out because erasing invalidates `found`. When Disappear calls, `slot`
    // refers into this same vector, so it must not be read past this point.
    pending.erase(found);
    if (PlayerInventory::instance && item) PlayerInventory::instance->ApplyItem(item);
    return true;
}

void ShopRoulette::OnItemFlyIn(Ref<RollingSlot> slot) {
    // After Disappear has emptied `pending`, a late landing finds no entry and raises no
    // EventFlyIn.
    if (!ApplyTaken(slot)) return;
    EventFlyIn();
}

void ShopRoulette::Disappear() {
    // A card still on its way when the roulette leaves would never land: its item is applied now.
    while (!pending.empty()) ApplyTaken(pending.front().first);
    if (rerollBtn) rerollBtn->SetInteractable(false);
    for (const Ref<RollingSlot>& slot : slots) slot->SetInteractable(false);
    if (canvasGroup) {
        // Stops an entrance fade that may still be running, which would otherwise pull the alpha
        // back toward 1. The object is switched off at the end of the new fade.
        KillTweens(*canvasGroup);
        canvasGroup->TweenAlpha(0, fadeOutTime).OnComplete({this, [this] { GetObject().SetActive(false); }});
    }
    GetTransform().SetLocalScale(1.0f);
    GetTransform().TweenScale(leaveScale, leaveTime).SetEase(Ease::OutBack);
}

} // namespace topfloor
