#pragma once

#include "engine/ui/EventSystem.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class Camera;
class Canvas;
class Image;
class RectTransform;

/// An on-screen stick: a background with a handle that follows the finger within the background's radius. Steering
/// reads the touches itself; the stick only shows where the finger is.
class Joystick : public SingletonMono<Joystick>,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

    static void Describe(Fields<Joystick>& fields);

    void OnPointerDown(PointerEventData& data) override { PointerDown(data); }
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override { PointerUp(data); }

    /// Fades the stick in, or out and then away.
    void Appear(bool appear);

    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }
    Vec2 Direction() const { return input; }
    float HandleRange() const { return handleRange; }
    float DeadZone() const { return deadZone; }

protected:
    void Start() override { SetUp(); }
    virtual void SetUp();
    virtual void PointerDown(PointerEventData& data) { OnDrag(data); }
    /// Keeps the axis that the options allow, and drops what lies within the dead zone.
    virtual void HandleInput(float magnitude, Vec2 normalised);
    virtual void PointerUp(PointerEventData& data);

    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    Ref<RectTransform> baseRect;
    Ref<Canvas> canvas;
    Ref<Camera> cam;
    Vec2 input{0};
    Ref<Image> backImg;
    Ref<Image> handleImg;
};

} // namespace topfloor
