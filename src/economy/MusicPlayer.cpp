/*
 * Starts the music through AudioManager and keeps the emitter it returns, on which the fades and
 * the stop then act. While no emitter is held, those calls do nothing.
 */
#include "economy/MusicPlayer.h"

#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"

namespace topfloor {

void MusicPlayer::Describe(Fields<MusicPlayer>& fields) {
    fields.Add("atPlace", &MusicPlayer::atPlace);
    fields.Add("volumeMinK", &MusicPlayer::volumeMinK);
    fields.Add("volumeDefaultK", &MusicPlayer::volumeDefaultK);
    fields.Add("transitionTimeIn", &MusicPlayer::transitionTimeIn);
    fields.Add("transitionTimeOut", &MusicPlayer::transitionTimeOut);
    fields.AddHandler("PlayTheMusic", &MusicPlayer::PlayTheMusic);
    fields.AddHandler("GoSilent", &MusicPlayer::GoSilent);
    fields.AddHandler("GoNormal", &MusicPlayer::GoNormal);
    fields.AddHandler("DisableMusic", &MusicPlayer::DisableMusic);
}

void MusicPlayer::PlayTheMusic() {
    musicEmitter = AudioManager::PlayAtPosition(atPlace, Vec3(0), true);
}

void MusicPlayer::PlayTheMusicOnce() {
    // The flag is static, so it outlasts this object: a MusicPlayer created later in the same run
    // does not start the music again.
    if (musicStarted) return;
    PlayTheMusic();
    musicStarted = true;
}

void MusicPlayer::GoSilent() {
    // The fade runs from volumeDefaultK rather than from the current level: with the defaults,
    // from 1 down to 0.25.
    if (musicEmitter) musicEmitter->TransitionVolumeCoefficient(volumeDefaultK, volumeMinK, transitionTimeIn);
}

void MusicPlayer::GoNormal() {
    if (musicEmitter) musicEmitter->TransitionVolumeCoefficient(volumeMinK, volumeDefaultK, transitionTimeOut);
}

void MusicPlayer::DisableMusic(bool disable) {
    if (musicEmitter) musicEmitter->Stop(disable);
}

} // namespace topfloor
