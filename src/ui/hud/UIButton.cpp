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

// The two buttons animate alike; these are the animations.

void PressObjects(const std::vector<Ref<RectTransform>>& objects, float reference) {
    for (const Ref<RectTransform>& object : objects) {
        if (!object) continue;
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
    for (const Ref<RectTransform>& object : objects) positions.push_back(object ? object->AnchoredPosition() : Vec2(0));
    return positions;
}

} // namespace

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Inherit<Button>();
    fields.Add("scaleObjects", &UIButton::scaleObjects);
    fields.Add("scaleIfDisabled", &UIButton::scaleIfDisabled);
    fields.Add("soundIfDisabled", &UIButton::soundIfDisabled);
    fields.Add("autoScale", &UIButton::autoScale);
    fields.Add("soundType", &UIButton::soundType);
    fields.Add("autoScaleTime", &UIButton::autoScaleTime);
    fields.Add("autoScaleOffset", &UIButton::autoScaleOffset);
    fields.Add("scaleReference", &UIButton::scaleReference);
    fields.AddHandler("UpdateButton", &UIButton::UpdateButton);
}

void UIButton::OnEnable() {
    Button::OnEnable();
    btnPressed = false;
    autoScaleChecking = false;
    if (autoScale) UpdateButton();
}

void UIButton::Start() {
    if (scaleIfDisabled) Variables();
}

void UIButton::OnPointerDown(PointerEventData& data) {
    Button::OnPointerDown(data);
    Press();
}

void UIButton::OnPointerUp(PointerEventData& data) {
    Button::OnPointerUp(data);
    Release();
}

void UIButton::OnPointerExit(PointerEventData&) {
    Release();
}

void UIButton::UpdateButton() {
    ScaleObjectsTo(scaleObjects, scaleReference);
    if (!autoScale) {
        autoScaleChecking = false;
        Release();
    } else if (!autoScaleChecking) {
        StartRoutine(AutoScaleRoutine());
    }
}

void UIButton::Press() {
    if (IsInteractable()) {
        PressObjects(scaleObjects, scaleReference);
        btnPressed = true;
    } else if (scaleIfDisabled) {
        ScaleDisabledObjects();
    }
}

void UIButton::Release() {
    ReleaseObjects(scaleObjects, scaleReference);
    btnPressed = false;
}

void UIButton::ScaleDisabledObjects() {
    ShakeObjects(scaleObjects, objectsPos);
}

void UIButton::Variables() {
    objectsPos = RestingPositions(scaleObjects);
}

Routine UIButton::AutoScaleRoutine() {
    autoScaleChecking = true;
    co_await Seconds(autoScaleOffset + pulseLead);
    while (autoScaleChecking) {
        if (!btnPressed) {
            Press();
            co_await Seconds(pulseHold);
            Release();
        }
        co_await Seconds(autoScaleTime);
    }
}

void UIButtonFalling::Describe(Fields<UIButtonFalling>& fields) {
    fields.Inherit<Button>();
    fields.Add("scaleObjects", &UIButtonFalling::scaleObjects);
    fields.Add("scaleIfDisabled", &UIButtonFalling::scaleIfDisabled);
    fields.Add("soundIfDisabled", &UIButtonFalling::soundIfDisabled);
    fields.Add("autoScale", &UIButtonFalling::autoScale);
    fields.Add("soundType", &UIButtonFalling::soundType);
    fields.Add("autoscaleTime", &UIButtonFalling::autoscaleTime);
    fields.Add("scaleReference", &UIButtonFalling::scaleReference);
    fields.AddHandler("UpdateButton", &UIButtonFalling::UpdateButton);
}

void UIButtonFalling::OnEnable() {
    Button::OnEnable();
    btnPressed = false;
    autoScaleChecking = false;
    if (autoScale) UpdateButton();
}

void UIButtonFalling::Start() {
    if (scaleIfDisabled) Variables();
}

void UIButtonFalling::OnPointerDown(PointerEventData& data) {
    Button::OnPointerDown(data);
    Press();
}

void UIButtonFalling::OnPointerUp(PointerEventData& data) {
    Button::OnPointerUp(data);
    Release();
}

void UIButtonFalling::UpdateButton() {
    ScaleObjectsTo(scaleObjects, scaleReference);
    if (!autoScale) {
        autoScaleChecking = false;
        Release();
    } else if (!autoScaleChecking) {
        StartRoutine(AutoScaleRoutine());
    }
}

void UIButtonFalling::Press() {
    if (IsInteractable()) {
        PressObjects(scaleObjects, scaleReference);
        btnPressed = true;
    } else if (scaleIfDisabled) {
        ScaleDisabledObjects();
    }
}

void UIButtonFalling::Release() {
    ReleaseObjects(scaleObjects, scaleReference);
    btnPressed = false;
}

void UIButtonFalling::ScaleDisabledObjects() {
    ShakeObjects(scaleObjects, objectsPos);
}

void UIButtonFalling::Variables() {
    objectsPos = RestingPositions(scaleObjects);
}

Routine UIButtonFalling::AutoScaleRoutine() {
    autoScaleChecking = true;
    co_await Seconds(pulseLead);
    while (autoScaleChecking) {
        if (!btnPressed) {
            Press();
            co_await Seconds(pulseHold);
            Release();
        }
        co_await Seconds(autoscaleTime);
    }
}

} // namespace topfloor
