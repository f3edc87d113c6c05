#pragma once

namespace topfloor {

/// How a tween spreads its change over its time. "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// An ease with its settings. A setting of 0 means the usual one.
struct Easing {
    /// How much of the change is made at `t` in 0..1 of a tween that lasts `duration` seconds.
    float Evaluate(float t, float duration = 1) const;

    Ease ease = Ease::OutQuad;
    /// How far the elastic eases swing, and the back eases overshoot.
    float amplitude = 0;
    /// The seconds that one swing of an elastic ease takes.
    float period = 0;
};

} // namespace topfloor
