/*
 * Keeps a balance in the preferences and a second, trailing number, `amountVisual`, for the
 * screen. An operation saves the final balance straight away, then lets the display catch up by a
 * counting routine, by single landings through `Flew()`, or by shares through `Flew(percent)`. All
 * of them draw through `TextUpdate`, which picks the trailing number or the stored one. The
 * panel's slide is tracked by `appeared`, and landings put off its automatic hiding.
 */
#include "ui/hud/UICurrencyNode2.h"

#include "economy/OrvikWrapper.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/RunningCount.h"

namespace topfloor {

namespace {

/// How far right of its place the panel waits, off the screen.
constexpr float outX = 350;
constexpr float slideTime = 0.6f;
constexpr float iconPulse = 1.2f;
constexpr float iconPulseTime = 0.1f;
/// Large incomes are counted after the first coins have landed.
constexpr float countDelay = 1.5f;
constexpr int thousand = 1000;

} // namespace

void UICurrencyNode2::Describe(Fields<UICurrencyNode2>& fields) {
    // Required because `OnEnable` takes it as the panel to slide, and the slides and
    // `GetDestinationPosition` use it unchecked.
    fields.Require("destination", &UICurrencyNode2::destination);
    fields.Add("iconImg", &UICurrencyNode2::iconImg);
    fields.Add("currencyCountText", &UICurrencyNode2::currencyCountText);
    fields.Add("prefName", &UICurrencyNode2::prefName);
    fields.Add("emptyCurrency", &UICurrencyNode2::emptyCurrency);
    fields.Add("fullCurrency", &UICurrencyNode2::fullCurrency);
    fields.Add("emptyAlpha", &UICurrencyNode2::emptyAlpha);
    fields.Add("autohideTime", &UICurrencyNode2::autohideTime);
    fields.Add("thousandsReduction", &UICurrencyNode2::thousandsReduction);
    fields.Add("appear", &UICurrencyNode2::appear);
    fields.Add("visual", &UICurrencyNode2::visual);
}

int UICurrencyNode2::GetCurrency() const {
    return Prefs::GetInt(prefName, 0);
}

void UICurrencyNode2::SetCurrency(int count) {
    Prefs::SetInt(prefName, count);
}

void UICurrencyNode2::AddCurrencyInstant(int count) {
    SetCurrency(GetCurrency() + count);
    amountVisual = GetCurrency();
    TextUpdate(false);
}

void UICurrencyNode2::SpendCurrency(int count, std::string_view place) {
    const int from = GetCurrency();
    // Reported with the balance as it was before the spending.
    OrvikWrapper::TrackSoftOutcome(count, from, place);
    StartRoutine(TextUpdateRoutine(from, from - count, 0, 1));
    amountVisual = from - count;
    // The routine was given both ends as arguments, so the store can change while it is still
    // counting.
    SetCurrency(from - count);
}

void UICurrencyNode2::AddCurrency(int count, int objectsN, float speedScale) {
    FlyStarts(count);
    const int from = GetCurrency();
    // Picks who moves the number. An income of 3 shown by 10 coins starts no routine, and three
    // landings take 50 to 53; an income of 40 is counted by the routine, and landings just pulse
    // the icon. Equal numbers count as large.
    realCollection = count < objectsN;
    amountVisual = from;
    if (count >= objectsN) StartRoutine(TextUpdateRoutine(from, from + count, countDelay, speedScale));
    SetCurrency(from + count);
}

void UICurrencyNode2::AddCurrencyReal(int count) {
    FlyStarts(count);
    const int from = GetCurrency();
    // Keeps both ends for `Flew(percent)`, which works out the shown amount from them; the number
    // stands still until a coin lands.
    amountVisual = amountStarted = from;
    amountNew = from + count;
    SetCurrency(from + count);
}

void UICurrencyNode2::FlyStarts(int count) {
    if (!appeared) Appear(false);
    // The single-icon look follows the income here, not the balance, so the icon fills as the
    // coins set off.
    if (visual == Visual::Singular && iconImg) iconImg->SetSprite(count >= 1 ? fullCurrency : emptyCurrency);
}

void UICurrencyNode2::Flew() {
    ScaleIcon();
    // Restarts the wait for hiding, so the panel stays while coins keep landing.
    autohideTimer = 0;
    if (realCollection) {
        amountVisual += 1;
        TextUpdate(true);
    }
}

void UICurrencyNode2::Flew(float percent) {
    ScaleIcon();
    autohideTimer = 0;
    const float share = Clamp01(percent);
    // From 100 to 140, a share of 0.25 shows 110. The clamp keeps a share above 1 from passing the
    // new balance, and the cast drops fractions.
    amountVisual = static_cast<int>(Lerp(static_cast<float>(amountStarted), static_cast<float>(amountNew), share));
    TextUpdate(true);
}

Vec3 UICurrencyNode2::GetDestinationPosition() const {
    return destination->Position();
}

void UICurrencyNode2::TextUpdate(bool fake) {
    const int value = fake ? amountVisual : GetCurrency();
    if (visual == Visual::Counter) {
        if (currencyCountText) currencyCountText->SetText(CounterText(value));
        return;
    }
    // The `Singular` look has no number: an amount of 0 gives the empty sprite at `emptyAlpha`,
    // and 1 or more the full sprite, opaque.
    if (currencyCountText) currencyCountText->GetObject().SetActive(false);
    if (!iconImg) return;
    iconImg->SetSprite(value >= 1 ? fullCurrency : emptyCurrency);
    iconImg->SetAlpha(value != 0 ? 1 : emptyAlpha);
}

std::string UICurrencyNode2::CounterText(int value) const {
    // Cuts to one decimal without rounding: 1234 becomes "1.2K" and 1999 becomes "1.9K". Exactly
    // 1000 stays "1000".
    if (value > thousand && thousandsReduction)
        return std::to_string(value / thousand) + "." + std::to_string(value % thousand / 100) + "K";
    return std::to_string(value);
}

void UICurrencyNode2::ScaleIcon() {
    if (!iconImg) return;
    Transform& icon = iconImg->GetTransform();
    // Landings can come faster than a pulse ends; the old tween is stopped so that it does not
    // fight the new one over the scale.
    KillTweens(icon);
    icon.SetLocalScale(iconPulse);
    icon.TweenScale(1, iconPulseTime);
}

void UICurrencyNode2::Appear(bool instant) {
    if (appeared) return;
    appeared = true;
    KillTweens(*rt);
    // Starts from the waiting place whatever an interrupted slide left behind; the height stays as
    // the scene has it.
    rt->SetAnchoredPosition({outX, rt->AnchoredPosition().y});
    const Tween slide =
        rt->TweenAnchoredPosition({0, rt->AnchoredPosition().y}, slideTime).SetEase(Ease::OutElastic, 1, 1);
    // Completing the tween puts the panel at its end at once, so both ways share one target.
    if (instant) slide.Complete();
    autohideTimer = 0;
}

void UICurrencyNode2::Hide(bool instant) {
    if (!appeared) return;
    appeared = false;
    KillTweens(*rt);
    // Leaves from where the panel now stands, so an entrance cut short turns back without a jump.
    const Tween slide = rt->TweenAnchoredPosition({outX, rt->AnchoredPosition().y}, slideTime).SetEase(Ease::InSine);
    if (instant) slide.Complete();
}

void UICurrencyNode2::Fade() {
    GetObject().SetActive(false);
}

void UICurrencyNode2::Appear() {
    // Switches the whole object, unlike `Appear(bool)`, which slides the panel; becoming active
    // brings `OnEnable` and a fresh look at the balance.
    GetObject().SetActive(true);
}

void UICurrencyNode2::OnEnable() {
    // A count cut short when the object went inactive left its number behind; the enabling shows the stored balance.
    rt = destination;
    const int balance = GetCurrency();
    // `WhenNonZero` with a balance of 0, and `Autohide` at any balance, take the other branch.
    // Here the flag alone is set, without a slide.
    if (appear == AppearTiming::Always || (appear == AppearTiming::WhenNonZero && balance > 0)) {
        appeared = true;
    } else {
        Hide(true);
    }
    amountVisual = balance;
    TextUpdate(false);
}

void UICurrencyNode2::Update() {
    autohideTimer += Time::Delta();
    // The timer runs on after the panel has gone, which is harmless because `Hide` returns at once
    // when `appeared` is false.
    if (appear == AppearTiming::Autohide && autohideTimer > autohideTime) Hide(false);
}

Routine UICurrencyNode2::TextUpdateRoutine(int from, int to, float delay, float speedScale) {
    // A routine of a component that is only disabled goes on counting.
    const RunningCount running(this, &UICurrencyNode2::countsRunning);
    // The scale shortens both the wait and the count: at 2, a delay of 1.5 s becomes 0.75 s and
    // the count lasts 0.5 s. It must be above zero.
    const float wait = delay / speedScale;
    if (wait > 0) {
        co_await Seconds(wait);
    } else {
        co_await NextFrame{};
    }
    const float duration = 1 / speedScale;
    for (float t = 0; t < duration;) {
        t += Time::Delta();
        amountVisual = static_cast<int>(SmoothStep(static_cast<float>(from), static_cast<float>(to), t / duration));
        TextUpdate(true);
        co_await NextFrame{};
    }
    // Overlapping incomes each count to their own end; once the last has ended the number is the balance itself.
    amountVisual = countsRunning == 1 ? GetCurrency() : to;
    TextUpdate(true);
}

} // namespace topfloor
