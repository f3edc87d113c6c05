/*
 * Keeps the playing time of each sound source, and enters sources and listeners in the AudioScene
 * while they are enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioScene.h"

namespace topfloor {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("pitch", &AudioSource::pitch);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("mute", &AudioSource::mute);
    fields.Add("playOnEnable", &AudioSource::playOnEnable);
    fields.Add("fullVolumeDistance", &AudioSource::fullVolumeDistance);
    fields.AddHandler("Play", &AudioSource::Play);
}

void AudioSource::Play() {
    if (!IsRunning()) return;
    // Play works from its own reference, so giving clip another value does not change what is
    // already sounding.
    playing = clip;
    time = 0;
    // A new number for each start lets the speakers tell a restart from the sound it replaces and
    // open a new channel for it.
    take = ++Use<AudioScene>().takes;
}

void AudioSource::OnEnable() {
    Use<AudioScene>().sources.push_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(Use<AudioScene>().sources, this);
}

void AudioSource::Advance(float seconds) {
    if (!IsPlaying()) return;
    // It ends a frame after its last sample was due, so that the device has played it all.
    if (time >= playing->Length() && !loop) return Stop();
    time += seconds * Speed();
    if (loop) time = Repeat(time, playing->Length());
}

float AudioSource::Speed() const {
    // Zero, negative and not-a-number pitches all fail the comparison and give 0.01, so time never
    // stands still or runs backwards through the pitch.
    return pitch > 0.01f ? std::min(pitch, 10.f) : 0.01f;
}

void AudioListener::OnEnable() {
    Use<AudioScene>().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Use<AudioScene>().listeners, this);
}

} // namespace topfloor
