/*
 * Animates button visuals through helpers that take a list of objects and skip its empty entries.
 * Fingers and the idle pulse both act through Press and Release and share `btnPressed`, by which
 * the pulse knows to leave a held button alone. UpdateButton starts the pulse or asks it to end
 * through `autoScaleChecking`. The subclasses supply the pulse's timing, and UIButton also
 * releases when the pointer leaves.
 */
#include "ui/hud/UIButton.h"

#include "engine/ui/RectTransform.h"

namespace topfloor {

namespace {

/// A pressed visual shrinks to this share of its resting size.
constexpr float pressedShare = 0.9f;
constexpr float pressTime = 0.1f;
constexpr float releaseTime = 0.6f;
constexpr float releaseAmplitude = 0.5f;
constexpr Vec3 shakeOffset{8, 0, 0};
constexpr float shakeTime = 1;
constexpr int shakeVibrations = 4;
constexpr float shakeElasticity = 1;
/// How long the pulse holds its press.
constexpr float pulseHold = 0.2f;
/// Added to the pulse's first wait, so that a screen has shown before its buttons start to beckon.
constexpr float pulseLead = 1;

void PressObjects(const std::vector<Ref<RectTransform>>& objects, float reference) {
    for (const Ref<RectTransform>& object : objects) {
        if (!object) continue;
        // Stops a spring or shake still under way, which would otherwise pull against the dip.
        KillTweens(*object);
        object->TweenScale(reference * pressedShare, pressTime).SetUnscaled();
    }
}

void ReleaseObjects(const std::vector<Ref<RectTransform>>& objects, float reference) {
    for (const Ref<RectTransform>& object : objects) {
        if (object)
            object->TweenScale(reference, releaseTime).SetEase(Ease::OutElastic, releaseAmplitude).SetUnscaled();
    }
}

void ShakeObjects(const std::vector<Ref<RectTransform>>& objects, const std::vector<Vec2>& restingPositions) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Ref<RectTransform>& object = objects[i];
        if (!object) continue;
        KillTweens(*object);
        // The kill may have caught an earlier shake halfway, and punching from there would let the
        // visual drift a little with each tap. Without a recorded position the object shakes from
        // where it is.
        if (i < restingPositions.size()) object->SetAnchoredPosition(restingPositions[i]);
        object->PunchPosition(shakeOffset, shakeTime, shakeVibrations, shakeElasticity).SetUnscaled();
    }
}

void ScaleObjectsTo(const std::vector<Ref<RectTransform>>& objects, float reference) {
    for (const Ref<RectTransform>& object : objects) {
        if (object) object->SetLocalScale(Vec3(reference));
    }
}

std::vector<Vec2> RestingPositions(const std::vector<Ref<RectTransform>>& objects) {
    std::vector<Vec2> positions;
    // An empty entry still gets a position, so that both lists keep the same indices for
    // ShakeObjects.
    for (const Ref<RectTransform>& object : objects) positions.push_back(object ? object->AnchoredPosition() : Vec2(0));
    return positions;
}

} // namespace

void ScalingButton::Describe(Fields<ScalingButton>& fields) {
    fields.Inherit<Button>();
    fields.Add("scaleObjects", &ScalingButton::scaleObjects);
    fields.Add("scaleIfDisabled", &ScalingButton::scaleIfDisabled);
    fields.Add("soundIfDisabled", &ScalingButton::soundIfDisabled);
    fields.Add("autoScale", &ScalingButton::autoScale);
    fields.Add("soundType", &ScalingButton::soundType);
    fields.Add("scaleReference", &ScalingButton::scaleReference);
    fields.AddHandler("UpdateButton", &ScalingButton::UpdateButton);
}

void ScalingButton::OnEnable() {
    Button::OnEnable();
    btnPressed = false;
    // Were this left true from before the button was disabled, UpdateButton would take the pulse
    // for running and start none.
    autoScaleChecking = false;
    if (autoScale) UpdateButton();
}

void ScalingButton::Start() {
    // Recorded before any shake can move the visuals, and only for buttons that shake when they
    // cannot be used.
    if (scaleIfDisabled) Variables();
}

void ScalingButton::OnPointerDown(PointerEventData& data) {
    Button::OnPointerDown(data);
    Press();
}

void ScalingButton::OnPointerUp(PointerEventData& data) {
    Button::OnPointerUp(data);
    Release();
}

void ScalingButton::UpdateButton() {
    ScaleObjectsTo(scaleObjects, scaleReference);
    if (!autoScale) {
        // The routine ends when it next tests this flag, not at once; the Release below lifts a
        // press it may be holding.
        autoScaleChecking = false;
        Release();
    } else if (!autoScaleChecking) {
        StartRoutine(AutoScaleRoutine());
    }
}

void ScalingButton::Press() {
    if (IsInteractable()) {
        PressObjects(scaleObjects, scaleReference);
        // Set only for a usable button, so a shake does not count as a press and does not hold
        // back the pulse.
        btnPressed = true;
    } else if (scaleIfDisabled) {
        ScaleDisabledObjects();
    }
}

void ScalingButton::Release() {
    ReleaseObjects(scaleObjects, scaleReference);
    btnPressed = false;
}

void ScalingButton::ScaleDisabledObjects() {
    ShakeObjects(scaleObjects, objectsPos);
}

void ScalingButton::Variables() {
    objectsPos = RestingPositions(scaleObjects);
}

Routine ScalingButton::AutoScaleRoutine() {
    // Set before the first wait, so that an UpdateButton call during that wait does not start a
    // second pulse.
    autoScaleChecking = true;
    co_await Seconds(PulseFirstWait());
    while (autoScaleChecking) {
        // A held button misses this turn and is looked at again after the next pause. With
        // UIButton's defaults, untouched, the presses come about 3, 5.2 and 7.4 s after the start:
        // a first wait of 2 + 1, then 0.2 of hold and 2 of pause each time.
        if (!btnPressed) {
            Press();
            co_await Seconds(pulseHold);
            Release();
        }
        co_await Seconds(PulsePause());
    }
}

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Inherit<ScalingButton>();
    fields.Add("autoScaleTime", &UIButton::autoScaleTime);
    fields.Add("autoScaleOffset", &UIButton::autoScaleOffset);
}

void UIButton::OnPointerExit(PointerEventData&) {
    // Also runs when nothing was pressed; visuals already at rest then spring to the size they
    // have.
    Release();
}

float UIButton::PulseFirstWait() const {
    return autoScaleOffset + pulseLead;
}

void UIButtonFalling::Describe(Fields<UIButtonFalling>& fields) {
    fields.Inherit<ScalingButton>();
    // Spelt with a small s, unlike UIButton's "autoScaleTime", so the two names are not
    // interchangeable.
    fields.Add("autoscaleTime", &UIButtonFalling::autoscaleTime);
}

float UIButtonFalling::PulseFirstWait() const {
    return pulseLead;
}

} // namespace topfloor
