/*
 * Plays sounds through one AudioSource, at a fixed spot or following a transform, and fades their
 * volume. Play picks the clip, volume and pitch from an element and resets the fade. From then on
 * the source's volume is the picked volume times a coefficient, which LateUpdate moves towards its
 * target while it also keeps the emitter beside the followed transform.
 */
#include "economy/AudioEmitter.h"

#include <cmath>

#include "engine/core/Random.h"

namespace topfloor {

namespace {
/// Below this a transition is not worth running.
constexpr float shortestTransition = 0.001f;
} // namespace

void AudioEmitter::Describe(Fields<AudioEmitter>& fields) {
    fields.Add("source", &AudioEmitter::source);
}

void AudioEmitter::Awake() {
    // A source that is already set is kept; the lookup only fills an empty one.
    if (!source) source = GetComponent<AudioSource>();
    random = Random::NewSource();
}

void AudioEmitter::Play(const AudioPack::AudioElement& element, bool loop) {
    if (!audioEnabled || !IsRunning() || !source) return;
    priority = element.priority;
    myPlace = element.place;
    const Ref<AudioClip> clip = element.GetClip(random);
    if (!clip) return;
    source->clip = clip;
    volumeRef = element.GetVolume(random);
    pitchRef = element.GetPitch(random);
    // A new sound starts at its own volume; a fade of the one before does not carry over.
    volumeTransition = false;
    // A coefficient of 1 leaves the picked volume unchanged, so writing volumeRef straight to the
    // source below agrees with ApplyVolume.
    volumeCurrentCoef = volumeTargetCoef = 1;
    source->volume = volumeRef;
    source->pitch = pitchRef;
    source->loop = loop;
    source->Play();
    // Replaces whatever mute state an earlier sound or Mute call left on the source.
    source->mute = element.Muted();
}

void AudioEmitter::Play(const AudioPack::AudioElement& element, Vec3 position, bool loop) {
    // The emitter is placed first so that the sound starts where it belongs.
    SetTransform(position);
    Play(element, loop);
}

void AudioEmitter::Play(const AudioPack::AudioElement& element, const Ref<Transform>& target, Vec3 offset, bool loop) {
    SetTransform(target, offset);
    Play(element, loop);
}

void AudioEmitter::SetTransform(Vec3 position) {
    // Without this, LateUpdate would pull the emitter back to the transform it followed before.
    followTransform = nullptr;
    GetTransform().SetPosition(position);
}

// The offset is added along the world's axes, so the target's turn does not swing it: a target at
// (5, 0, 0) with offset (0, 2, 0) puts the emitter at (5, 2, 0). A null target ends the following
// and leaves the emitter where it stands.
void AudioEmitter::SetTransform(const Ref<Transform>& target, Vec3 offset) {
    followTransform = target;
    localPosition = offset;
    if (target) GetTransform().SetPosition(target->Position() + offset);
}

void AudioEmitter::TransitionVolumeCoefficient(float start, float end, float time) {
    // Very short times jump straight to the end value, which also keeps a zero time out of the
    // division below.
    if (time < shortestTransition) {
        volumeTransition = false;
        return SetVolumeCoefficient(end);
    }
    volumeCurrentCoef = start;
    volumeTargetCoef = end;
    // Speed is in coefficient per second: from 1 to 0.2 over 2 seconds gives 0.4, so a frame of
    // 0.1 seconds moves it by 0.04.
    volumeTransitionSpeed = std::abs(end - start) / time;
    volumeTransition = true;
    ApplyVolume();
}

void AudioEmitter::SetVolumeCoefficient(float k) {
    // Setting both values leaves a running fade no distance to cover.
    volumeCurrentCoef = volumeTargetCoef = k;
    ApplyVolume();
}

void AudioEmitter::ApplyVolume() {
    if (source) source->volume = volumeRef * volumeCurrentCoef;
}

void AudioEmitter::LateUpdate() {
    // Comes before the early return so that following goes on when no fade is running.
    if (followTransform) GetTransform().SetPosition(followTransform->Position() + localPosition);
    if (!volumeTransition) return;
    const float step = Time::Delta() * volumeTransitionSpeed;
    // Landing on the target when less than a step remains prevents overshoot: at 0.22, heading for
    // 0.2 with a step of 0.04, it becomes exactly 0.2 and the fade ends.
    if (std::abs(volumeTargetCoef - volumeCurrentCoef) < step) {
        volumeCurrentCoef = volumeTargetCoef;
        volumeTransition = false;
    } else {
        volumeCurrentCoef += volumeTargetCoef > volumeCurrentCoef ? step : -step;
    }
    ApplyVolume();
}

void AudioEmitter::Stop(bool stop) {
    if (!source) return;
    if (stop) {
        source->Stop();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}

void AudioEmitter::Mute(bool isMuted) {
    if (source) source->mute = isMuted;
}

void AudioEmitter::EnableAudio(bool isEnabled) {
    // The flag makes later Play calls return at once, while a sound already playing is muted and
    // runs on unheard.
    audioEnabled = isEnabled;
    if (source) source->mute = !isEnabled;
}

} // namespace topfloor
