#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace topfloor {

/// The styles of vibration that the game plays, from a light tick to a long rumble.
enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Vibration on a device that has a rumble motor; silent where there is none.
///
/// A style is a short pattern of pulses, played out in Phase::Effects on real time, so a pause does not hold it up.
class Haptics : public Service {
public:
    /// One push of the motor.
    struct Pulse {
        /// After the start of its pattern, in seconds.
        float delay = 0;
        /// In 0..1.
        float strength = 0;
        float seconds = 0;
    };

    Haptics();
    ~Haptics() override;

    /// Starts the style's pattern, unless haptics are switched off. A new pattern replaces one still playing.
    static void Play(HapticType type);
    static bool Enabled() { return Use<Haptics>().enabled; }
    /// Off also stops a pattern that is playing.
    static void SetEnabled(bool enabled);
    /// Whether a motor was found; without one, patterns still play out, to nothing.
    static bool HasDevice() { return Use<Haptics>().device != nullptr; }
    static const std::vector<Pulse>& Pattern(HapticType type);

    void Step(Phase phase) override;

    /// Raised as each pulse starts, with or without a motor.
    Event<const Pulse&> EventPulse;

private:
    struct Device;

    Device* device = nullptr;
    std::vector<Pulse> playing;
    std::size_t next = 0;
    float startedAt = 0;
    bool enabled = true;
};

} // namespace topfloor
