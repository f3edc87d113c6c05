/*
 * Plays rumble patterns as timed lists of pulses. Play copies a pattern into the service and
 * rewinds next and startedAt; each Step in the effects phase then sends the pulses that have come
 * due. The constructor looks for a motor once. Without one device stays null, and the pulses are
 * still timed and announced through EventPulse.
 */
#include "engine/platform/Haptics.h"

#include <array>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace topfloor {

struct Haptics::Device {
    SDL_Haptic* haptic = nullptr;
};

namespace {

// Counted from the last enumerator, so a style added after HeavyImpact needs a change here too.
// The rows below keep the enum's order, because Pattern uses the style's number as the index.
constexpr auto styleCount = static_cast<std::size_t>(HapticType::HeavyImpact) + 1;

/// Short and light for what happens often, longer and in several beats for what the player must not miss.
const std::array<std::vector<Haptics::Pulse>, styleCount> patterns{{
    {{0, 0.25f, 0.012f}},                                        // Selection
    {{0, 0.45f, 0.04f}, {0.12f, 0.7f, 0.06f}},                   // Success
    {{0, 0.6f, 0.06f}, {0.16f, 0.6f, 0.06f}},                    // Warning
    {{0, 0.8f, 0.08f}, {0.14f, 0.8f, 0.08f}, {0.28f, 1, 0.12f}}, // Failure
    {{0, 0.35f, 0.02f}},                                         // LightImpact
    {{0, 0.6f, 0.035f}},                                         // MediumImpact
    {{0, 1, 0.05f}},                                             // HeavyImpact
}};

} // namespace

Haptics::Haptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !device; ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (!haptic) continue;
        // A device that opens but cannot rumble is closed again, and the search goes on.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            device = new Device{haptic};
            Log::Info("Vibrating with {}", SDL_HapticName(index) ? SDL_HapticName(index) : "a rumble motor");
        } else {
            SDL_HapticClose(haptic);
        }
    }
}

Haptics::~Haptics() {
    if (device) {
        SDL_HapticRumbleStop(device->haptic);
        SDL_HapticClose(device->haptic);
        delete device;
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

const std::vector<Haptics::Pulse>& Haptics::Pattern(HapticType type) {
    return patterns.at(static_cast<std::size_t>(type));
}

void Haptics::Play(HapticType type) {
    Haptics& haptics = Use<Haptics>();
    if (!haptics.enabled) return;
    haptics.playing = Pattern(type);
    haptics.next = 0;
    haptics.startedAt = Time::Unscaled();
    // The first beat goes out at once: a pattern started late in a frame would otherwise lag by a frame.
    haptics.Step(Phase::Effects);
}

void Haptics::SetEnabled(bool enabled) {
    Haptics& haptics = Use<Haptics>();
    haptics.enabled = enabled;
    if (enabled) return;
    haptics.playing.clear();
    if (haptics.device) SDL_HapticRumbleStop(haptics.device->haptic);
}

void Haptics::Step(Phase phase) {
    if (phase != Phase::Effects) return;
    const float elapsed = Time::Unscaled() - startedAt;
    // A loop, so that a long frame catches up: if Failure is next stepped at 0.3 s, its pulses at
    // 0.14 and 0.28 both go out in that Step.
    while (next < playing.size() && playing[next].delay <= elapsed) {
        // Copied, because a listener of EventPulse may call Play, which overwrites playing.
        const Pulse pulse = playing[next++];
        if (device) {
            SDL_HapticRumblePlay(device->haptic, pulse.strength, static_cast<Uint32>(pulse.seconds * 1000));
        }
        EventPulse(pulse);
    }
}

} // namespace topfloor
