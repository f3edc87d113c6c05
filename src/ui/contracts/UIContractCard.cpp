/*
 * Animates a contract card whose reward, once Build has stored it, is read by the count-down and
 * by the screen that pays it. OnAwake collects the parts under the card, which Simplify switches
 * off when the flight is nearly over. The effects start tweens or a routine and return at once, so
 * the caller has to wait out their durations before it goes on. Derived cards call this Build
 * first and then add their own pictures.
 */
#include "ui/contracts/UIContractCard.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

namespace {
/// The reward counts down in this many steps.
constexpr int reduceSteps = 5;
/// The count-down leaves this long for the reward to fade at its end.
constexpr float reduceFadeTime = 0.25f;
/// Each step's coin pulse takes this share of the step.
constexpr float coinPulseShare = 0.7f;
constexpr float coinPulseScale = 1.25f;
constexpr float crossStartScale = 1.3f;
/// Of the flight: the card starts shrinking after this share, and turns into the placeholder after that one.
constexpr float shrinkStart = 0.6f;
constexpr float simplifyAt = 0.95f;
} // namespace

void UIContractCard::Describe(Fields<UIContractCard>& fields) {
    fields.Inherit<UIContractCardAbstract>();
    fields.Add("darkenBase", &UIContractCard::darkenBase);
    fields.Require("headerTransform", &UIContractCard::headerTransform);
    fields.Require("contractText", &UIContractCard::contractText);
    fields.Require("moneyText", &UIContractCard::moneyText);
    fields.Require("canvasGroup", &UIContractCard::canvasGroup);
    fields.Require("moneyImage", &UIContractCard::moneyImage);
    fields.Require("baseImage", &UIContractCard::baseImage);
    fields.Require("crossImage", &UIContractCard::crossImage);
    fields.Require("fakeCard", &UIContractCard::fakeCard);
}

void UIContractCard::OnAwake() {
    allChildTransforms = GetObject().GetComponentsInChildren<RectTransform>(Search::All);
    // The body is taken out of the list because Simplify switches off what is listed, while the
    // body is still in flight at that moment.
    const auto body = std::ranges::find(allChildTransforms, baseTransform);
    if (body != allChildTransforms.end()) allChildTransforms.erase(body);
    crossImage->GetObject().SetActive(false);
}

void UIContractCard::Build(int contractNumber, int amount) {
    moneyAmount = amount;
    contractText->SetText("CONTRACT " + std::to_string(contractNumber));
    moneyText->SetText(std::to_string(amount));
    headerTransform->SetAnchoredPosition({0, headerTransform->AnchoredPosition().y});
}

void UIContractCard::Materialize(float shiftUp, float time) {
    canvasGroup->SetAlpha(0);
    canvasGroup->TweenAlpha(1, time * 0.5f).SetEase(Ease::OutQuad);
    // Read before the body is moved, as this is where the bounce has to end. The fade above takes
    // half the time, so with 0.5 seconds the card is opaque after 0.25.
    const Vec2 place = baseTransform->AnchoredPosition();
    baseTransform->SetAnchoredPosition({place.x, shiftUp});
    baseTransform->TweenAnchoredPosition(place, time).SetEase(Ease::OutBounce);
}

void UIContractCard::ChangeBaseColor(bool darken, float time) {
    // Ends a colour change that is still running, which would otherwise compete with the new one.
    KillTweens(*baseImage);
    baseImage->TweenColor(darken ? darkenBase : Color(1, 1, 1, 1), time);
}

void UIContractCard::ShowCross(float time) {
    crossImage->GetObject().SetActive(true);
    crossImage->SetAlpha(0);
    crossImage->GetTransform().SetLocalScale(crossStartScale);
    crossImage->TweenAlpha(1, time);
    crossImage->GetTransform().TweenScale(1, time);
}

void UIContractCard::ReduceMoney(float timeToReduce) {
    StartRoutine(ReduceMoneyRoutine(timeToReduce));
}

// Works on a copy of the reward, so MoneyAmount() still gives the full sum during and after the
// count-down. The time has to be longer than reduceFadeTime, or nothing is left for the steps. For
// 152 coins and 0.4 seconds a step is 30 and lasts 0.03 seconds: the text goes +122, +92, +62,
// +32, +0, and the fade takes the last 0.25.
Routine UIContractCard::ReduceMoneyRoutine(float timeToReduce) {
    int money = moneyAmount;
    const int step = moneyAmount / reduceSteps;
    const float cycle = (timeToReduce - reduceFadeTime) / reduceSteps;
    Transform& coin = moneyImage->GetTransform();
    for (int i = 0; i < reduceSteps; ++i) {
        // The whole reward is paid, so what the even steps leave over goes with the last.
        money = i + 1 < reduceSteps ? money - step : 0;
        moneyText->SetText("+" + std::to_string(money));
        coin.SetLocalScale(coinPulseScale);
        coin.TweenScale(1, cycle * coinPulseShare);
        co_await Seconds(cycle);
    }
    moneyText->TweenAlpha(0, reduceFadeTime);
    moneyImage->TweenAlpha(0, reduceFadeTime);
}

void UIContractCard::FlyInBar(Vec2 pos, Vec2 targetScale, float flightTime) {
    Transform& body = *baseTransform;
    body.TweenPosition(Vec3(pos.x, pos.y, 0), flightTime).SetEase(Ease::InBack);
    // The delay and the duration add up to the flight time, so the shrinking ends with the
    // landing: a flight of 0.85 seconds shrinks from 0.51 on, for 0.34, and the placeholder takes
    // over at about 0.81.
    body.TweenScale(Vec3(targetScale.x, targetScale.y, 1), flightTime * (1 - shrinkStart))
        .SetDelay(flightTime * shrinkStart)
        .SetEase(Ease::InQuad);
    SingletonTimer::AddTimer(flightTime * simplifyAt, {this, &UIContractCard::Simplify});
}

void UIContractCard::Simplify() {
    // Goes first, as the placeholder may itself be among the listed parts and is switched on right
    // after.
    for (const Ref<RectTransform>& part : allChildTransforms) part->GetObject().SetActive(false);
    fakeCard->GetObject().SetActive(true);
    crossImage->GetObject().SetActive(false);
}

Vec3 UIContractCard::GetMoneyFlyOutPos() {
    return moneyImage->GetTransform().Position();
}

} // namespace topfloor
