#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

class Image;
class RectTransform;

/// A round countdown on the screen canvas that follows a point of the world, filled by a framework timer, and gone
/// when that timer finishes.
class UITimer : public Behaviour {
public:
    static constexpr float timeOfBlinkStart = 1.5f;
    static constexpr float blinkPeriod = 0.33f;

    static void Describe(Fields<UITimer>& fields);

    /// The fill's colour and direction; a reversed fill drains, a blinking one blinks in its last 1.5 s.
    void SetupVisual(bool reversed, bool clockwise, bool blinking, Color timerColor);
    void Setup(const Ref<RectTransform>& canvas, Vec3 worldPosition, std::shared_ptr<SingletonTimer::Timer> timer);
    void Setup(const Ref<RectTransform>& canvas, const Ref<Transform>& followed, Vec3 localPosition,
               std::shared_ptr<SingletonTimer::Timer> timer);

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Image> backImage;
    Ref<Image> fillImage;
    Ref<Transform> ingameTransform;
    Vec3 ingamePosition{0};
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> canvasRect;
    std::shared_ptr<SingletonTimer::Timer> timer;
    bool reversed = false;
    bool blinking = false;
};

/// Makes the countdowns of the screen canvas.
class UITimerManager : public SingletonMono<UITimerManager> {
public:
    static void Describe(Fields<UITimerManager>& fields);

    /// A countdown at a fixed point of the world.
    static Ref<UITimer> AddTimer(Vec3 worldPosition, std::shared_ptr<SingletonTimer::Timer> timer);
    /// A countdown that follows `worldTransform`, offset by `localPosition` along the world's axes.
    static Ref<UITimer> AddTimer(const Ref<Transform>& worldTransform, Vec3 localPosition,
                                 std::shared_ptr<SingletonTimer::Timer> timer);

private:
    Ref<RectTransform> canvasRect;
    Ref<UITimer> timerPrefab;
};

} // namespace topfloor
