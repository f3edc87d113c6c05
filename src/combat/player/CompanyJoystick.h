#pragma once

#include "engine/ui/EventSystem.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class RectTransform;

namespace Company::UI {

/// A plain drag stick: it tells the direction of the drag from where it was pressed, and when a drag begins and
/// ends. It draws nothing of its own.
class Joystick : public SingletonMono<Joystick>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    using JoystickDelegate = Event<>;

    static void Describe(Fields<Joystick>& fields);

    JoystickDelegate OnBeginMove;
    JoystickDelegate OnEndMove;

    bool isDrag() const { return m_IsDrag; }
    /// The way of the drag, of unit length, or zero without one.
    Vec2 GetDirection() const;
    /// Its own transform as an interface element, or none.
    Ref<RectTransform> rectTransform() const;

    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    Vec2 s_Direction{0};
    float m_LenghtDeviation = 100;
    Ref<RectTransform> m_BaseJoystick;
    Ref<RectTransform> m_HandleJoystick;
    Ref<RectTransform> m_DefaultAnchor;
    bool m_IsDrag = false;
};

} // namespace Company::UI
} // namespace topfloor
