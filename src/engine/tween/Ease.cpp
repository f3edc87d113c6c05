#include "engine/tween/Ease.h"

#include "engine/math/Scalar.h"

namespace topfloor {
namespace {

/// Overshoots by a tenth.
constexpr float usualOvershoot = 1.70158f;
/// As a share of the duration.
constexpr float usualPeriod = 0.3f;

float BounceOut(float t) {
    // Four parabolas, each half as long and a quarter as high as the one before. The first is only its falling half.
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float ElasticOut(float t, float amplitude, float period) {
    const float phase = std::asin(1 / amplitude);
    return 1 + amplitude * std::exp2(-10 * t) * std::sin(2 * pi * t / period - phase);
}

/// The "In" form of a family. The other two are made from it by symmetry.
float EaseIn(Ease family, float t, const Easing& settings, float duration) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: {
            const float overshoot = settings.amplitude > 0 ? settings.amplitude : usualOvershoot;
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Ease::InElastic: {
            const float period = settings.period > 0 ? settings.period / duration : usualPeriod;
            return 1 - ElasticOut(1 - t, std::max(settings.amplitude, 1.f), period);
        }
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

} // namespace

float Easing::Evaluate(float t, float duration) const {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

    // After Linear, the enumeration goes in threes: In, Out, InOut.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto in = [&](float x) {
        return EaseIn(static_cast<Ease>(static_cast<int>(ease) - form), x, *this, duration);
    };
    if (form == 0) return in(t);
    if (form == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace topfloor
