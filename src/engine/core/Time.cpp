/*
 * Advances the frame's clock, then lets the fixed clock catch up with it in whole steps.
 */
#include "engine/core/Time.h"

#include "engine/math/Scalar.h"

namespace topfloor {
namespace {

/// Bounds the fixed steps of one frame.
constexpr float maxScale = 100;

} // namespace

float Time::FixedBlend() {
    return Clamp01(static_cast<float>(Get().now - Get().fixedNow) / fixedDelta);
}

void Time::SetScale(float scale) {
    // Negative and NaN scales both fail the comparison and become 0.
    Get().scale = scale > 0 ? std::min(scale, maxScale) : 0;
}

void Time::BeginFrame(float realSeconds) {
    ++frame;
    unscaledNow += realSeconds;
    // A stall of 0.5 s counts as 0.1 s, about five fixed steps at scale 1.
    unscaledDelta = std::min(realSeconds, maxDelta);
    delta = unscaledDelta * scale;
    now += delta;
}

bool Time::NextFixedStep() {
    inFixedStep = fixedNow + fixedDelta <= now;
    if (inFixedStep) fixedNow += fixedDelta;
    return inFixedStep;
}

} // namespace topfloor
