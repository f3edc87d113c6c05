#pragma once

#include "economy/AudioPack.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class AudioEmitter;

/// Keeps the looping music on one of the audio manager's emitters, and ducks it under what matters more.
class MusicPlayer : public SingletonMono<MusicPlayer> {
public:
    static void Describe(Fields<MusicPlayer>& fields);

    /// Starts the music, looping, heard the same everywhere.
    void PlayTheMusic();
    /// Starts the music unless it was started before in this run of the game.
    void PlayTheMusicOnce();
    /// Fades the music down to its quiet volume.
    void GoSilent();
    /// Fades it back to its normal volume.
    void GoNormal();
    /// True stops the music, false resumes it.
    void DisableMusic(bool disable);

    /// Set once the music has been started in this run.
    static inline bool musicStarted = false;

    const Ref<AudioEmitter>& MusicEmitter() const { return musicEmitter; }

private:
    AudioPack::AudioPlace atPlace = AudioPack::AudioPlace::Music;
    float volumeMinK = 0.25f;
    float volumeDefaultK = 1;
    float transitionTimeIn = 0.33f;
    float transitionTimeOut = 0.33f;
    /// An ordinary pooled emitter: a loud enough sound may take it over while every other one is busy.
    Ref<AudioEmitter> musicEmitter;
};

} // namespace topfloor
