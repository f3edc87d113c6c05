#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Haptics.h"
#include "framework/SingletonMono.h"

namespace topfloor {

/// The sound and vibration switches of the settings menu, kept in the preference store, and its privacy button.
class IngameSettings : public SingletonMono<IngameSettings> {
public:
    static constexpr std::string_view soundMutedKey = "kSoundMuted";
    static constexpr std::string_view vibroMutedKey = "kVibroMuted";

    static void Describe(Fields<IngameSettings>& fields);

    /// Turns the sound off or back on, and saves it.
    void SwitchSound();
    /// Turns haptics off or back on, and saves it.
    void SwitchVibro();
    /// Withdraws the player's consent to personalised data use, where the privacy regulation applies.
    void RevokeConsent();

    bool SoundMuted() const { return soundMuted; }
    bool VibroMuted() const { return vibroMuted; }

    /// Raised with the new muted value.
    Event<bool> EventSoundMuted;
    Event<bool> EventVibroMuted;

private:
    void Start() override;

    /// Audio was on when the scene began, or has been switched on since.
    bool soundEnabledFromStart = false;
    bool soundMuted = false;
    bool vibroMuted = false;
};

/// The one gate of the game's haptics: the vibration setting opens and closes it.
class SingletonHaptic : public SingletonMono<SingletonHaptic> {
public:
    /// Plays that kind of haptic, unless haptics are switched off.
    static void ForceHaptic(HapticType kind);

    static inline bool hasHaptic = true;
};

} // namespace topfloor
