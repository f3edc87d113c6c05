/*
 * Animates the goal's count and the tick that takes its place. Awake reads the count's own colour,
 * which the blink alternates with and `StopBlinking` puts back, so it has to run before either is
 * used. Tick and skull share one image and one entrance; only the sprite differs.
 */
#include "ui/hud/UIGoalCounter.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace topfloor {

namespace {

constexpr float bumpScale = 1.3f;
constexpr float bumpTime = 0.6f;
constexpr float tickFadeTime = 0.3f;
constexpr float tickScale = 1.4f;
constexpr float tickScaleTime = 0.5f;

} // namespace

void UIGoalCounter::Describe(Fields<UIGoalCounter>& fields) {
    fields.Add("blinkColor", &UIGoalCounter::blinkColor);
    fields.Require("iconImage", &UIGoalCounter::iconImage);
    fields.Require("tickImage", &UIGoalCounter::tickImage);
    fields.Require("counterText", &UIGoalCounter::counterText);
    fields.Add("skull", &UIGoalCounter::skull);
}

void UIGoalCounter::Awake() {
    initialColor = counterText->GetColor();
}

void UIGoalCounter::SetSprite(const Ref<Sprite>& goalSprite) {
    iconImage->SetSprite(goalSprite);
}

void UIGoalCounter::SetCounterText(const std::string& text) {
    counterText->SetText(text);
}

void UIGoalCounter::StartTextAnim(Callback<> onEnd) {
    Transform& text = counterText->GetTransform();
    // The count jumps to 1.3 times its size and eases back to 1 over 0.6 s, so the bump has no
    // growing phase.
    text.SetLocalScale(Vec3(bumpScale));
    const Tween bump = text.TweenScale(1, bumpTime).SetEase(Ease::OutCirc);
    if (onEnd) bump.OnComplete(onEnd);
}

void UIGoalCounter::TickAppears() {
    counterText->TweenAlpha(0, tickFadeTime);
    tickImage->GetObject().SetActive(true);
    tickImage->SetAlpha(0);
    tickImage->TweenAlpha(1, tickFadeTime);
    tickImage->GetTransform().SetLocalScale(Vec3(tickScale));
    tickImage->GetTransform().TweenScale(1, tickScaleTime).SetEase(Ease::OutCirc);
}

void UIGoalCounter::SkullAppears() {
    tickImage->SetSprite(skull);
    TickAppears();
}

void UIGoalCounter::StartBlinking() {
    StartRoutine(Blink());
}

void UIGoalCounter::StopBlinking() {
    // The blink may be cut off in its lit half, so the colour is put back by hand.
    counterText->SetColor(initialColor);
    StopAllRoutines();
}

Routine UIGoalCounter::Blink() {
    // The loop has no end of its own: 0.33 s lit, 0.33 s plain, until the routine is stopped.
    for (bool lit = true;; lit = !lit) {
        counterText->SetColor(lit ? blinkColor : initialColor);
        co_await Seconds(blinkPeriod);
    }
}

} // namespace topfloor
