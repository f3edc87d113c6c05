/*
 * Gives buttons, toggles and sliders their pressed and disabled looks and turns pointer events
 * into clicks, flips and values. Selectable holds the pressed state and tints the target graphic;
 * its LateUpdate repeats ShowState, so a change in a canvas group above shows without a call.
 * Toggle and Slider store and show a new state before telling listeners, code events first and
 * then the handlers bound in content.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace topfloor {

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::interactable);
    fields.Add("targetGraphic", &Selectable::targetGraphic);
    fields.Add("pressedColor", &Selectable::pressedColor);
    fields.Add("disabledColor", &Selectable::disabledColor);
    fields.Add("pressedScale", &Selectable::pressedScale);
}

void Selectable::Awake() {
    RectOf(*this);
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    ShowState();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A second press must not get through: it would record the shrunken scale as the resting one,
    // and a scale of 1 would come back as 0.95.
    if (!IsInteractable() || pressed) return;
    pressed = true;
    restingScale = GetTransform().LocalScale();
    if (pressedScale != 1) GetTransform().SetLocalScale(restingScale * pressedScale);
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Usability is not asked here, so an element disabled while held still gets its scale back.
    if (!pressed) return;
    pressed = false;
    if (pressedScale != 1) GetTransform().SetLocalScale(restingScale);
    ShowState();
}

void Selectable::OnDisable() {
    // Restores the scale here because a later pointer-up finds pressed already cleared and does
    // nothing.
    if (pressed && pressedScale != 1) GetTransform().SetLocalScale(restingScale);
    pressed = false;
    ShowState();
}

void Selectable::ShowState() {
    if (!targetGraphic) return;
    targetGraphic->SetTint(!IsInteractable() ? disabledColor : pressed ? pressedColor : colors::white);
}

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("onClick", &Button::onClick);
    fields.AddHandler("Click", &Button::Click);
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::Click() {
    // The check sits here and not in OnPointerClick because Click can also be called directly or
    // as a named handler.
    if (!IsInteractable() || !IsRunning()) return;
    // The handlers may switch this button's screen off; both still hear of the tap.
    EventClick();
    onClick();
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("isOn", &Toggle::isOn);
    fields.Add("graphic", &Toggle::graphic);
    fields.Add("onValueChanged", &Toggle::onValueChanged);
    fields.AddHandler("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    // Returning on an equal state also ends the loop when a listener sets the toggle to the value
    // it was just told.
    if (isOn == on) return;
    SetIsOnWithoutNotify(on);
    EventValueChanged(on);
    onValueChanged(HandlerArgument(on));
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("fillRect", &Slider::fillRect);
    fields.Add("handleRect", &Slider::handleRect);
    fields.Add("direction", &Slider::direction);
    fields.Add("minValue", &Slider::minValue);
    fields.Add("maxValue", &Slider::maxValue);
    fields.Add("wholeNumbers", &Slider::wholeNumbers);
    fields.Add("value", &Slider::value);
    fields.Add("onValueChanged", &Slider::onValueChanged);
    fields.AddHandler("SetValue", &Slider::SetValue);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Reversed limits work: 4 between 10 and 0 gives -6 / -10 =
    // 0.6.
    return maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
}

void Slider::SetValue(float newValue) {
    // std::clamp needs its lower bound first, and minValue may be the larger of the two.
    float clamped = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    // An unchanged value is shown again, but the listeners are not told.
    if (clamped == value) return ShowValue();
    value = clamped;
    ShowValue();
    EventValueChanged(value);
    onValueChanged(HandlerArgument(value));
}

void Slider::ShowValue() {
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float at = NormalizedValue();
    if (fillRect) {
        // The fill grows from the starting end: at 0.3 its anchors run from 0 to 0.3, or from 0.7
        // to 1 when reversed.
        Vec2 min{0, 0}, max{1, 1};
        (reversed ? min : max)[axis] = reversed ? 1 - at : at;
        fillRect->SetAnchors(min, max);
    }
    if (handleRect) {
        Vec2 min = handleRect->AnchorMin(), max = handleRect->AnchorMax();
        // Both anchors meet on this axis, so the handle keeps its own size along it; the other
        // axis is left as it was.
        min[axis] = max[axis] = reversed ? 1 - at : at;
        handleRect->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(Vec2 screenPoint) {
    // Measures in the handle's parent, since the handle's anchors are fractions of that rectangle;
    // this keeps the handle under the finger.
    const RectTransform& area =
        handleRect && handleRect->Parent() ? dynamic_cast<const RectTransform&>(*handleRect->Parent()) : RectOf(*this);
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const Rect rect = area.GetRect();
    if (rect.size[axis] <= 0) return;
    // In a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // Beyond the ends it stays at 0 or 1.
    float along = Clamp01((area.ScreenToLocal(screenPoint)[axis] - rect.min[axis]) / rect.size[axis]);
    SetNormalizedValue(reversed ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The value jumps to the touched point at once, without waiting for a drag.
    if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data.position);
}

} // namespace topfloor
