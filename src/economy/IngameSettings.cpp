#include "economy/IngameSettings.h"

#include "economy/AudioManager.h"
#include "economy/MusicPlayer.h"
#include "economy/OrvikWrapper.h"
#include "engine/storage/Prefs.h"

namespace topfloor {

void IngameSettings::Describe(Fields<IngameSettings>& fields) {
    fields.AddHandler("SwitchSound", &IngameSettings::SwitchSound);
    fields.AddHandler("SwitchVibro", &IngameSettings::SwitchVibro);
    fields.AddHandler("RevokeConsent", &IngameSettings::RevokeConsent);
}

void IngameSettings::Start() {
    soundMuted = Prefs::GetInt(soundMutedKey) == 1;
    if (soundMuted) {
        // Nothing starts at all, the music included, until the player switches sound on.
        AudioManager::EnableAudio(false);
    } else {
        soundEnabledFromStart = true;
    }
    vibroMuted = Prefs::GetInt(vibroMutedKey) == 1;
    SingletonHaptic::hasHaptic = !vibroMuted;
}

void IngameSettings::SwitchSound() {
    soundMuted = !soundMuted;
    EventSoundMuted(soundMuted);
    Prefs::SetInt(soundMutedKey, soundMuted ? 1 : 0);
    if (soundEnabledFromStart) {
        AudioManager::MuteAudio(soundMuted);
        return;
    }
    // The game started muted and this is the first unmute: no music was started while audio was off.
    AudioManager::EnableAudio(true);
    soundEnabledFromStart = true;
    if (MusicPlayer::instance) MusicPlayer::instance->PlayTheMusic();
}

void IngameSettings::SwitchVibro() {
    vibroMuted = !vibroMuted;
    EventVibroMuted(vibroMuted);
    Prefs::SetInt(vibroMutedKey, vibroMuted ? 1 : 0);
    SingletonHaptic::hasHaptic = !vibroMuted;
}

void IngameSettings::RevokeConsent() {
    if (OrvikWrapper::isGdprApplicable()) OrvikWrapper::RevokeGdprConsent();
}

void SingletonHaptic::ForceHaptic(HapticType kind) {
    if (hasHaptic) Haptics::Play(kind);
}

} // namespace topfloor
