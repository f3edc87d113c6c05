/*
 * Drives a lamp's flash by a power that jumps to 1 and runs down to 0, and blends the colour by
 * it.
 */
#include "framework/Lamp.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace topfloor {

void Lamp::StartFlash() {
    activatedPower = 1;
    colorHue += 0.2f + Random::Value() * 0.7f;
    // One subtraction is enough: 0.9 + 0.6 gives 1.5, which wraps to 0.5.
    if (colorHue > 1) colorHue -= 1;
}

void Lamp::UpdateLights(float deltaTime) {
    activatedPower = std::max(activatedPower - 0.5f * deltaTime, 0.f);
}

Color Lamp::GetColor() const {
    if (!isShining()) return neutral;
    return LerpUnclamped(neutral, Color::FromHsv(colorHue, 1, 1), activatedPower);
}

void SingletonLampUpdater::_AddLamp(const std::shared_ptr<Lamp>& l) {
    if (std::ranges::find(lamps, l) == lamps.end()) lamps.push_back(l);
}

} // namespace topfloor
