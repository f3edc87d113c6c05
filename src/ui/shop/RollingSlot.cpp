/*
 * Spins a column of three cards and stops it on a chosen item. Setup comes first: it makes the
 * cards and derives the speeds. Roll or Reroll then starts RollRoutine, which moves the strip down
 * each frame with MoveCards and sends bottom cards back to the top with UpdateCardsContent until
 * `correctItem` sits near the middle. From then on OnClick passes clicks on through
 * EventItemClick. A successful ProcessPurchase flies the central card to its target, and
 * EventFlyIn reports the arrival.
 */
#include "ui/shop/RollingSlot.h"

#include <algorithm>

#include <fmt/core.h>

#include "economy/AudioManager.h"
#include "economy/ItemsCollection.h"
#include "economy/OrvikWrapper.h"
#include "economy/PlayerItem.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/DLog.h"
#include "framework/FrameworkExtensions.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIButton.h"
#include "ui/menus/MenuFx.h"
#include "ui/shop/UIProposalCardShop.h"

namespace topfloor {

namespace {
constexpr int cardCount = 3;
/// The bottom card goes back to the top once it is this many card heights below the middle.
constexpr float wrapBelow = -1.2f;
/// The middle card settles only while it lies in this band, in card heights.
constexpr float stopWindowTop = -0.1f;
// Local y grows upwards and the strip moves down, so the card comes to the band from above. For a
// card 200 high the band runs from -20 to -60, with its middle at -40.
constexpr float stopWindowBottom = -0.3f;
constexpr float stopWindowMiddle = -0.2f;
constexpr float minStopSpeed = 0.8f;
constexpr float snapTime = 0.5f;
constexpr float rerollHideTime = 0.33f;
constexpr float buttonHideTime = 0.5f;
constexpr float adButtonFadeTime = 0.25f;
constexpr float moneyShowTime = 0.9f;
constexpr float flightTime = 0.375f;
constexpr float flightFadeTime = 0.15f;
constexpr float flightFadeDelay = 0.2f;
constexpr std::string_view claimPlace = "ad_rewarded_claim_shop";
} // namespace

// Setup copies `cardTemplate` without a test, so it is required. The buttons and the collection
// may be absent and are tested wherever they are used.
void RollingSlot::Describe(Fields<RollingSlot>& fields) {
    fields.Add("scrollTransform", &RollingSlot::scrollTransform);
    fields.Add("itemsCollection", &RollingSlot::itemsCollection);
    fields.Require("cardTemplate", &RollingSlot::cardTemplate);
    fields.Add("cardButton", &RollingSlot::cardButton);
    fields.Add("adButton", &RollingSlot::adButton);
    fields.Add("moneyButton", &RollingSlot::moneyButton);
    fields.AddHandler("OnClick", &RollingSlot::OnClick);
    fields.AddHandler("OnAdButton", &RollingSlot::OnAdButton);
    fields.AddHandler("OnMoneyButton", &RollingSlot::OnMoneyButton);
}

// Paired with OnDisable, so that switching the column off and on again does not leave a button
// with the same handler twice.
void RollingSlot::OnEnable() {
    if (adButton) adButton->EventClick += {this, &RollingSlot::OnAdButton};
    if (moneyButton) moneyButton->EventClick += {this, &RollingSlot::OnMoneyButton};
}

void RollingSlot::OnDisable() {
    if (adButton) adButton->EventClick -= {this, &RollingSlot::OnAdButton};
    if (moneyButton) moneyButton->EventClick -= {this, &RollingSlot::OnMoneyButton};
}

Ref<PlayerItem> RollingSlot::ItemById(const std::string& id) const {
    if (id.empty() || !itemsCollection) return nullptr;
    return itemsCollection->GetItemById(id);
}

// A missing card counts as height 0, which is why Setup tests the height and the speed before
// dividing by them.
float RollingSlot::CardHeight(const Ref<UIProposalCardShop>& card) const {
    return card ? card->Rect().Size().y : 0.0f;
}

void RollingSlot::Setup(const RouletteSlotData& data, Ref<RectTransform> flyIn, float cardsPerSecond,
                        float rollTimeSecs) {
    slotData = data;
    flyInTransform = std::move(flyIn);
    const std::vector<std::string>& ids = slotData.ItemIds();
    const int32_t winner = slotData.CorrectIndex();
    // The winner's index refers to the order in the slot data, so it is resolved here, before the
    // shuffle below. An index out of range, such as -1, gives no item, and the roll then finishes
    // at once.
    correctItem = winner >= 0 && winner < static_cast<int32_t>(ids.size()) ? ItemById(ids[winner]) : nullptr;
    DLog::Log("Correct item is " + (correctItem ? correctItem->id : std::string()), DLog::Level::Normal, this);

    possibleItems.clear();
    for (const std::string& id : ids) possibleItems.push_back(ItemById(id));
    FrameworkExtensions::Shuffle(possibleItems);
    currentItemIndex = 0;

    // Three different candidates where there are three; a shorter column repeats what it has. Empty entries never
    // reach a card.
    std::vector<Ref<PlayerItem>> present;
    for (const Ref<PlayerItem>& item : possibleItems) {
        if (item) present.push_back(item);
    }
    std::vector<Ref<PlayerItem>> working = present;
    for (int j = 0; j < cardCount; ++j) {
        // With only A and B to show, the first two cards take one each, and the third draws from
        // the refilled list.
        if (working.empty()) working = present;
        Ref<PlayerItem> item;
        if (!working.empty()) {
            const int pick = Random::Range(0, static_cast<int>(working.size()));
            item = working[pick];
            working.erase(working.begin() + pick);
        }
        const Ref<SceneObject> copy = Instantiate(cardTemplate, {.parent = scrollTransform});
        const Ref<UIProposalCardShop> card = copy->GetComponent<UIProposalCardShop>();
        if (item) {
            card->Build(item);
        } else {
            // The qualified name calls the base class's Build directly, past any override, to set
            // up a card without an item.
            card->UIProposalCardItem::Build(nullptr, false, "");
        }
        card->HideDescription(0);
        const Vec3 from = cardTemplate->GetTransform().LocalPosition();
        const float h = CardHeight(card);
        // The cards are made from the bottom up: j = 0 lies one spacing below the middle and goes
        // to cards[2], j = 1 is the middle, j = 2 the top in cards[0]. The wrapping and
        // RefreshCards rely on this order from top to bottom.
        copy->GetTransform().SetLocalPosition({from.x, h * static_cast<float>(j - 1) * heightReduction, from.z});
        copy->SetName(fmt::format("Card{0}", 2 - j));
        cards[2 - j] = card;
    }
    RefreshCards();

    const float h = CardHeight(lastCard);
    // For a height of 200, 10 cards a second and a roll of 2 s: the top speed is 2000 units a
    // second, the acceleration 2000 / 1 = 2000, so full speed comes after half the roll, the
    // braking 1.5 * 2000 * 2000 / 200 = 30000, and a tick sounds every 200 / 2000 = 0.1 s, once
    // per card height at full speed.
    rollSpeedMax = h * cardsPerSecond;
    rollTime = rollTimeSecs;
    rollAcceleration = rollTime > 0 ? rollSpeedMax / (0.5f * rollTime) : rollSpeedMax;
    rollDecelleration = h > 0 ? 1.5f * rollSpeedMax * rollSpeedMax / h : 0.0f;
    soundTime = rollSpeedMax > 0 ? h / rollSpeedMax : 0.0f;
    SetInteractable(false);
}

// These four are copies taken from the order in `cards`, so this must follow every change of that
// order.
void RollingSlot::RefreshCards() {
    lastCard = cards[cards.size() - 1];
    centralCard = cards[cards.size() / 2];
    lastCardTransform = lastCard ? Ref<RectTransform>(&lastCard->Rect()) : nullptr;
    centralCardTransform = centralCard ? Ref<RectTransform>(&centralCard->Rect()) : nullptr;
}

// Starts at full speed. The delay lengthens the spin and does not postpone it: with a roll of 2 s
// and a delay of 0.5 s the column looks for its item after 2.5 s, so columns given growing delays
// stop in turn.
void RollingSlot::Roll(Callback<> onFinish, float delay) {
    for (const Ref<UIProposalCardShop>& card : cards) {
        if (card) card->HideDescription(0);
    }
    rollingState = RollingState::Rolling;
    StartRoutine(RollRoutine(0, delay, true, std::move(onFinish)));
}

// Starts from a standstill and gathers speed, with the names fading out rather than vanishing at
// once.
void RollingSlot::Reroll(Callback<> onFinish, float delay) {
    for (const Ref<UIProposalCardShop>& card : cards) {
        if (card) card->HideDescription(rerollHideTime);
    }
    rollingState = RollingState::Rolling;
    StartRoutine(RollRoutine(delay, delay, false, std::move(onFinish)));
}

// Works in two stages: a timed spin that ignores what the cards show, then a search that lasts
// until the correct item is central and inside the stop band.
Routine RollingSlot::RollRoutine(float startDelay, float additionalTime, bool fastStart, Callback<> onFinish) {
    auto finish = [this, onFinish] {
        // The state changes before the callback runs, so a click that the callback lets through is
        // already accepted by OnClick.
        rollingState = RollingState::Finished;
        onFinish();
    };
    // A column with nothing to show has nothing to spin toward.
    if (!correctItem || !centralCard) {
        finish();
        co_return;
    }
    if (startDelay > 0) co_await NextFrame{};
    float speed = fastStart ? rollSpeedMax : 0.0f;
    float runTimer = 0;
    float soundTimer = 0;
    while (runTimer < rollTime + additionalTime) {
        const float dt = Time::Delta();
        // The last step of the acceleration may overshoot the top speed a little; the next frame
        // sets it back.
        if (speed < rollSpeedMax) {
            speed += dt * rollAcceleration;
        } else {
            speed = rollSpeedMax;
        }
        runTimer += dt;
        soundTimer += dt;
        if (soundTimer > soundTime) {
            AudioManager::PlayAtPosition(AudioPack::AudioPlace::UI_Roll, Vec3(0));
            soundTimer = 0;
        }
        MoveCards(dt * speed);
        UpdateCardsContent();
        co_await NextFrame{};
    }
    // No timer ends this loop. It relies on `correctItem` being among `possibleItems`, which the
    // wrapping deals out in turn.
    while (true) {
        const float dt = Time::Delta();
        const float h = CardHeight(centralCard);
        float step = dt * speed;
        if (centralCard->Item() == correctItem) {
            // The speed never brakes below 0.8 of the maximum, so the card cannot come to rest
            // above the band.
            speed = std::clamp(speed - dt * rollDecelleration, minStopSpeed * rollSpeedMax, rollSpeedMax);
            step = dt * speed;
            const Vec3 p = centralCard->GetTransform().LocalPosition();
            if (p.y > stopWindowBottom * h && p.y < stopWindowTop * h) {
                centralCard->ShowDescription(snapTime);
                for (const Ref<UIProposalCardShop>& card : cards) {
                    Transform& at = card->GetTransform();
                    // Every card moves by the same offset, which brings the central one to zero
                    // and keeps the spacing. With the central card at -40 the whole strip rises by
                    // 40.
                    at.TweenLocalPosition(at.LocalPosition() - p, snapTime);
                }
                AudioManager::PlayAtPosition(AudioPack::AudioPlace::UI_Equip_Appear, Vec3(0));
                // The callback runs as the snap begins, so the cards still glide for `snapTime`
                // after the roll counts as finished.
                finish();
                co_return;
            }
            // A long frame would carry the target across the band and round for another lap; it lands inside
            // instead, so the column settles on its item at any frame rate.
            if (p.y >= stopWindowTop * h && p.y - step <= stopWindowBottom * h) step = p.y - stopWindowMiddle * h;
        }
        // An example of the shortened step, for a height of 200: a target at 10 with a step of 100
        // would end at -90, beyond the band. The step becomes 10 + 40 = 50, the card lands at -40,
        // and the next frame settles it.
        MoveCards(step);
        UpdateCardsContent();
        co_await NextFrame{};
    }
}

void RollingSlot::MoveCards(float dy) {
    for (const Ref<UIProposalCardShop>& card : cards) {
        if (!card) continue;
        Transform& at = card->GetTransform();
        Vec3 p = at.LocalPosition();
        p.y -= dy;
        at.SetLocalPosition(p);
    }
}

void RollingSlot::UpdateCardsContent() {
    // One card a frame at ordinary rates; a very long frame may need more than one to keep the strip whole.
    for (int wraps = 0; wraps < cardCount && lastCard; ++wraps) {
        const float h = CardHeight(lastCard);
        if (lastCard->GetTransform().LocalPosition().y >= wrapBelow * h) return;
        if (!possibleItems.empty()) {
            // Empty entries are passed over: a card always shows an item.
            for (size_t tries = 0; tries < possibleItems.size(); ++tries) {
                // The index moves on before it is used, so the first item dealt is the second in
                // the shuffled list. The number of tries bounds the search to one lap; if it finds
                // nothing, the card keeps its item.
                currentItemIndex = (currentItemIndex + 1) % static_cast<int32_t>(possibleItems.size());
                if (possibleItems[currentItemIndex]) break;
            }
            if (const Ref<PlayerItem>& next = possibleItems[currentItemIndex]) lastCard->Build(next);
        }
        const Vec3 top = cards[0]->GetTransform().LocalPosition();
        lastCard->GetTransform().SetLocalPosition(top + Vec3(0, heightReduction * h, 0));
        // Rotating through reverse iterators brings the last card to the front: A, B, C becomes C,
        // A, B.
        std::rotate(cards.rbegin(), cards.rbegin() + 1, cards.rend());
        RefreshCards();
    }
}

// RollRoutine compares with `correctItem` on each frame, so a change during the spin still decides
// where it stops. The index refers to the slot data, as in Setup, not to the shuffled list.
void RollingSlot::ChangeCorrectItem(int32_t newCorrectItem) {
    const std::vector<std::string>& ids = slotData.ItemIds();
    if (newCorrectItem < 0 || newCorrectItem >= static_cast<int32_t>(ids.size())) return;
    correctItem = ItemById(ids[newCorrectItem]);
}

void RollingSlot::SetPurchaseModel(PurchaseModel model) {
    // Setting the same model again does nothing, so the button does not fade in twice and the
    // offer is reported once per change to WatchAd.
    if (model == purchaseModel) return;
    purchaseModel = model;
    if (model != PurchaseModel::WatchAd || !adButton) return;
    SceneObject& object = adButton->GetObject();
    object.SetActive(true);
    Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    const bool added = !group;
    // The fade needs a group to act on; one added only for that is removed when the fade ends,
    // while one that was there before stays.
    if (added) group = object.AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    group->TweenAlpha(1, adButtonFadeTime).OnComplete({this, [group, added] {
                                                           if (added && group) Destroy(group);
                                                       }});
    OrvikWrapper::TrackRewardOffer(claimPlace);
}

// The sound plays for either outcome. After a refusal the card and the buttons stay as they were,
// so the player can try again.
void RollingSlot::ProcessPurchase(bool successful, const std::string& reasonIfNotSuccessful) {
    PlayUiSound(AudioPack::AudioPlace::UI_Equip_Select);
    if (!successful) {
        if (centralCard) ShowFlyingMessage(centralCard->GetTransform().Position(), reasonIfNotSuccessful);
        return;
    }
    CardBrought();
}

void RollingSlot::CardBrought() {
    for (const Ref<UIButton>& button : {adButton, moneyButton}) {
        if (!button || !button->GetObject().IsActive()) continue;
        button->SetInteractable(false);
        button->GetTransform()
            .TweenScale(0, buttonHideTime)
            .SetEase(Ease::InCubic)
            .OnComplete({button, [button] { button->GetObject().SetActive(false); }});
    }
    if (cardButton) cardButton->SetInteractable(false);
    // Kept apart from the card, which CardFlyIn destroys at the end of the flight.
    flyingItem = ChosenCardItem();
    if (const Ref<PlayerMoneyItem> money = flyingItem.As<PlayerMoneyItem>()) {
        money->Appear();
        // `centralCard` cannot be null here, because the money item came from it. Rebuilding after
        // Appear shows the item as that call left it, and the flight waits 0.9 s so that it can be
        // seen.
        centralCard->Rebuild(money);
        SingletonTimer::AddTimer(moneyShowTime, {this, &RollingSlot::CardFlyIn});
    } else {
        CardFlyIn();
    }
}

void RollingSlot::CardFlyIn() {
    // Without a card or a target there is no flight, and EventFlyIn is not raised.
    if (!centralCard || !flyInTransform) return;
    const Ref<UIProposalCardShop> card = centralCard;
    card->SetRounded();
    Transform& at = card->GetTransform();
    // Keeping the world placement stops the card from jumping when it changes parent. Under its
    // new parent it no longer belongs to the strip.
    at.SetParent(flyInTransform->GetTransform().Parent(), Keep::World);
    at.TweenPosition(flyInTransform->GetTransform().Position(), flightTime).SetEase(Ease::InQuad);
    // The fade is over after 0.2 + 0.15 = 0.35 s, just ahead of the 0.375 s flight, so the card is
    // invisible before it is destroyed.
    card->Disappear(flightFadeTime, flightFadeDelay);
    at.TweenScale(0, flightTime).SetEase(Ease::InQuad).OnComplete({this, [this, card] {
                                                                       if (card) {
                                                                           // The movement lasts as long as the scaling and may
                                                                           // have a last step left, so it is stopped before its
                                                                           // card goes.
                                                                           KillTweens(card->GetTransform());
                                                                           Destroy(
                                                                               Ref<SceneObject>(&card->GetObject()));
                                                                       }
                                                                       EventFlyIn(Ref<RollingSlot>(this));
                                                                   }});
}

void RollingSlot::ShowFlyingMessage(Vec3, const std::string&) {}

Ref<PlayerItem> RollingSlot::ChosenCardItem() const {
    return centralCard ? centralCard->Item() : nullptr;
}

void RollingSlot::SetInteractable(bool active) {
    // Runs for true as well as for false, so any autoscale has to be set up after this call, not
    // before.
    DisableAutoscale();
    if (cardButton) cardButton->SetInteractable(active);
    if (adButton) adButton->SetInteractable(active);
}

void RollingSlot::DisableAutoscale() {
    for (const Ref<UIButton>& button : {cardButton, adButton}) {
        if (!button) continue;
        button->autoScale = false;
        if (button->GetObject().IsActive()) button->UpdateButton();
    }
}

// The settings are written first, since UpdateButton is what makes an active button take them up;
// an inactive one only stores them.
void RollingSlot::SetupButtonAutoscale(UIButton& button, float offset) {
    button.autoScaleOffset = offset;
    button.autoScale = true;
    button.autoScaleTime = autoScaleTimeConst;
    if (button.GetObject().IsActive()) button.UpdateButton();
}

void RollingSlot::SetupCardAutoscale(float offset) {
    if (cardButton) SetupButtonAutoscale(*cardButton, offset);
}

void RollingSlot::SetupAdButtonAutoscale(float offset) {
    if (adButton) SetupButtonAutoscale(*adButton, offset);
}

void RollingSlot::OnClick() {
    // Clicks before the column has settled are dropped, since the central card is not yet the
    // result.
    if (rollingState == RollingState::Finished) EventItemClick(Ref<RollingSlot>(this));
}

} // namespace topfloor
