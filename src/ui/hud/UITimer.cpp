/*
 * Shows the progress of a shared framework timer as a filled image pinned over a world point.
 * UITimerManager clones the prefab and passes the canvas, target and timer to Setup; after that
 * LateUpdate only reads the timer, moves and fills the widget, and destroys it once the timer
 * reports that it has finished. Without a timer the widget stays idle.
 */
#include "ui/hud/UITimer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/camera/CameraController2.h"

namespace topfloor {

namespace {

constexpr float popScale = 0.1f;
constexpr float popTime = 0.6f;

} // namespace

void UITimer::Describe(Fields<UITimer>& fields) {
    fields.Require("backImage", &UITimer::backImage);
    fields.Require("fillImage", &UITimer::fillImage);
    fields.Add("ingameTransform", &UITimer::ingameTransform);
    fields.Add("ingamePosition", &UITimer::ingamePosition);
    fields.Add("reversed", &UITimer::reversed);
    fields.Add("blinking", &UITimer::blinking);
}

void UITimer::SetupVisual(bool reverse, bool clockwise, bool blink, Color timerColor) {
    fillImage->SetColor(timerColor);
    fillImage->SetFillClockwise(clockwise);
    blinking = blink;
    reversed = reverse;
}

void UITimer::Setup(const Ref<RectTransform>& canvas, Vec3 worldPosition,
                    std::shared_ptr<SingletonTimer::Timer> driving) {
    // With no followed transform, LateUpdate takes the position as a plain world point.
    Setup(canvas, nullptr, worldPosition, std::move(driving));
}

void UITimer::Setup(const Ref<RectTransform>& canvas, const Ref<Transform>& followed, Vec3 localPosition,
                    std::shared_ptr<SingletonTimer::Timer> driving) {
    canvasRect = canvas;
    ingameTransform = followed;
    ingamePosition = localPosition;
    timer = std::move(driving);
}

void UITimer::Start() {
    rectTransform = Ref<RectTransform>(dynamic_cast<RectTransform*>(&GetTransform()));
    GetTransform().SetLocalScale(popScale);
    GetTransform().TweenScale(1, popTime).SetEase(Ease::OutElastic, 2, 0.4f);
}

void UITimer::LateUpdate() {
    if (!timer) return;
    Vec3 point = ingamePosition;
    if (ingameTransform) point = ingameTransform->Position() + ingamePosition;
    // The camera controller's camera takes precedence, and Camera::Main serves only when there is
    // no controller. If the chosen camera is null, the widget keeps its last position while the
    // fill goes on.
    Ref<Camera> camera = CameraController2::instance ? CameraController2::instance->cameraObj : Camera::Main();
    if (camera) {
        const Vec3 screen = camera->WorldToScreenPoint(point);
        // The projected z is dropped, so the point's depth doesn't move the widget off the canvas
        // plane.
        GetTransform().SetPosition({screen.x, screen.y, 0});
    }
    // The elapsed share: 3 s of 4 gives 0.75, drawn as 0.75, or as 0.25 when reversed. A timer of
    // zero length counts as complete, which avoids dividing by zero.
    const float d = timer->time > 0 ? timer->timer / timer->time : 1;
    fillImage->SetFillAmount(reversed ? 1 - d : d);
    const float remaining = timer->time - timer->timer;
    if (blinking && remaining < timeOfBlinkStart) {
        // Truncation splits the remaining time into thirds of a second, shown on even numbers: 1.4
        // s gives 4 and shows, 1.2 s gives 3 and hides. The last third gives 0, so the countdown
        // ends visible.
        const bool shown = static_cast<int>(remaining * 3) % 2 == 0;
        backImage->SetEnabled(shown);
        fillImage->SetEnabled(shown);
    }
    if (timer->finished) Destroy(Ref<SceneObject>(&GetObject()));
}

void UITimerManager::Describe(Fields<UITimerManager>& fields) {
    fields.Require("canvasRect", &UITimerManager::canvasRect);
    fields.Require("timerPrefab", &UITimerManager::timerPrefab);
}

Ref<UITimer> UITimerManager::AddTimer(Vec3 worldPosition, std::shared_ptr<SingletonTimer::Timer> timer) {
    return AddTimer(nullptr, worldPosition, std::move(timer));
}

Ref<UITimer> UITimerManager::AddTimer(const Ref<Transform>& worldTransform, Vec3 localPosition,
                                      std::shared_ptr<SingletonTimer::Timer> timer) {
    // A manager must exist before a countdown is added, since its instance supplies the prefab,
    // the canvas and the parent.
    UITimerManager& manager = *instance;
    return Instantiate(manager.timerPrefab, Placement{{}, {}, &manager.GetTransform()},
                       [&](UITimer& made) { made.Setup(manager.canvasRect, worldTransform, localPosition, timer); });
}

} // namespace topfloor
