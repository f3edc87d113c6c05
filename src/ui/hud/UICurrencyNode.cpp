#include "ui/hud/UICurrencyNode.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/RunningCount.h"
#include "ui/hud/UICurrencyAdder.h"

namespace topfloor {

namespace {

/// Where the panel stands when it is in, and above the screen, where it waits.
constexpr float inX = -120;
constexpr float inY = -120;
constexpr float outY = 200;
constexpr float slideTime = 0.6f;
constexpr float iconPulse = 1.2f;
constexpr float iconPulseTime = 0.1f;
/// An income is counted once its first coins have landed.
constexpr float countDelay = 1.5f;
constexpr float countTime = 1;

/// Moves only the anchored height of `rect`; killing the rectangle's tweens stops it.
Tween TweenAnchoredY(RectTransform& rect, float end, float duration) {
    Ref<RectTransform> target = &rect;
    return TweenValue(
        rect, [target] { return target->AnchoredPosition().y; },
        [target](float y) {
            target->SetAnchoredPosition({target->AnchoredPosition().x, y});
        },
        end, duration);
}

} // namespace

void UICurrencyNode::Describe(Fields<UICurrencyNode>& fields) {
    fields.Require("rt", &UICurrencyNode::rt);
    fields.Add("iconImg", &UICurrencyNode::iconImg);
    fields.Add("currencyCountText", &UICurrencyNode::currencyCountText);
}

int UICurrencyNode::Balance() {
    return Prefs::GetInt(balanceKey, 0);
}

void UICurrencyNode::AddCurrency(int count) {
    const int from = Balance();
    StartRoutine(TextUpdateRoutine(from, from + count, countDelay));
    Prefs::SetInt(balanceKey, from + count);
    UICurrencyChanged();
}

void UICurrencyNode::AddCurrencyInstant(int count) {
    Prefs::SetInt(balanceKey, Balance() + count);
    Show(Balance());
    UICurrencyChanged();
}

void UICurrencyNode::SpendCurrency(int count) {
    const int from = Balance();
    StartRoutine(TextUpdateRoutine(from, from - count, 0));
    Prefs::SetInt(balanceKey, from - count);
    UICurrencyChanged();
}

void UICurrencyNode::Appear() {
    KillTweens(*rt);
    rt->SetAnchoredPosition({inX, outY});
    TweenAnchoredY(*rt, inY, slideTime).SetEase(Ease::OutElastic, 1, 1);
}

void UICurrencyNode::Hide() {
    KillTweens(*rt);
    TweenAnchoredY(*rt, outY, slideTime).SetEase(Ease::OutSine);
}

void UICurrencyNode::ScaleIcon() {
    if (!iconImg) return;
    Transform& icon = iconImg->GetTransform();
    KillTweens(icon);
    icon.SetLocalScale(iconPulse);
    icon.TweenScale(1, iconPulseTime);
}

void UICurrencyNode::Start() {
    Show(Balance());
}

void UICurrencyNode::OnEnable() {
    // A count cut short when the object went inactive left its number behind; the balance is already final.
    Show(Balance());
    UICurrencyAdder::UICurrencyFlew += {this, &UICurrencyNode::ScaleIcon};
    UICurrencyAdder::UICurrencyAdd += {this, &UICurrencyNode::AddCurrency};
    Appear();
}

void UICurrencyNode::OnDisable() {
    UICurrencyAdder::UICurrencyFlew -= {this, &UICurrencyNode::ScaleIcon};
    UICurrencyAdder::UICurrencyAdd -= {this, &UICurrencyNode::AddCurrency};
}

void UICurrencyNode::Show(int value) {
    if (currencyCountText) currencyCountText->SetText(std::to_string(value));
}

Routine UICurrencyNode::TextUpdateRoutine(int from, int to, float delay) {
    const RunningCount running(this, &UICurrencyNode::countsRunning);
    if (delay > 0) {
        co_await Seconds(delay);
    } else {
        co_await NextFrame{};
    }
    for (float t = 0; t < countTime;) {
        t += Time::Delta();
        Show(static_cast<int>(SmoothStep(static_cast<float>(from), static_cast<float>(to), t / countTime)));
        co_await NextFrame{};
    }
    // Overlapping counts each end on their own total; the last to end shows the balance as it now stands.
    Show(countsRunning == 1 ? Balance() : to);
}

} // namespace topfloor
