#pragma once

#include "engine/core/Event.h"
#include "engine/fields/Handlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace topfloor {

/// The part that buttons, toggles and sliders share: whether they can be used, and the look that says so.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);
    /// Its own switch, and every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override { ShowState(); }
    void ShowState();

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// The element shrinks to this while pressed; 1 leaves its scale alone, for widgets that animate it themselves.
    float pressedScale = 0.95f;

private:
    bool pressed = false;
    Vec3 restingScale{1};
};

/// A touch target that runs its handlers when tapped. Content binds `onClick` by handler name; code listens to
/// `EventClick`.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(PointerEventData& data) override;
    /// What a tap does, when the button can be used.
    void Click();

    Event<> EventClick;

private:
    Handlers onClick;
};

/// A switch that flips when tapped and shows `graphic` while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    /// Tells the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& data) override;

    Event<bool> EventValueChanged;

private:
    void Start() override { ShowGraphic(); }
    void ShowGraphic();

    bool isOn = true;
    Ref<Graphic> graphic;
    Handlers onValueChanged;
};

/// A value between two limits, set by dragging along the slider; a fill and a handle show it.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    static void Describe(Fields<Slider>& fields);

    /// A track that shrank under the finger would move the value away from it.
    Slider() { pressedScale = 1; }

    float Value() const { return value; }
    /// Kept within the limits, and whole when the slider takes whole numbers.
    void SetValue(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized) { SetValue(Lerp(minValue, maxValue, normalized)); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    Event<float> EventValueChanged;

private:
    void Start() override { ShowValue(); }
    void FollowPointer(Vec2 screenPoint);
    void ShowValue();

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Handlers onValueChanged;
};

} // namespace topfloor
