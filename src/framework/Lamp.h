#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "framework/SingletonMono.h"

namespace topfloor {

/// The colour of a flashing lamp: a random hue that flares up and fades back to a neutral grey.
class Lamp {
public:
    static constexpr Color neutral{120 / 255.f, 120 / 255.f, 120 / 255.f, 108 / 255.f};

    /// Flares up at full strength, with a hue 0.2 to 0.9 of the circle on from the last.
    void StartFlash();
    void EndFlash() { activatedPower = 0; }
    /// Fades: a full flash is gone in two seconds.
    void UpdateLights(float deltaTime);
    bool isShining() const { return activatedPower > 0.001f; }
    Color GetColor() const;

    float colorHue = 0;
    float activatedPower = 0;
};

/// Keeps a scene's lamps.
class SingletonLampUpdater : public SingletonMono<SingletonLampUpdater> {
public:
    /// Kept for callers of the scene's updater; lamps are added through _AddLamp.
    static void AddLamp(const std::shared_ptr<Lamp>&) {}
    /// Adds a lamp unless it is already there.
    void _AddLamp(const std::shared_ptr<Lamp>& l);

    const std::vector<std::shared_ptr<Lamp>>& Lamps() const { return lamps; }

private:
    std::vector<std::shared_ptr<Lamp>> lamps;
};

} // namespace topfloor
