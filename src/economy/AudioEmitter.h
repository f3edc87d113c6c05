#pragma once

#include "economy/AudioPack.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// One of the audio manager's pooled voices: it plays a sound pack's element on the audio source beside it, where it
/// was put or following a transform, and can fade its volume by a factor.
class AudioEmitter : public Behaviour {
public:
    static void Describe(Fields<AudioEmitter>& fields);

    void Play(const AudioPack::AudioElement& element, bool loop);
    void Play(const AudioPack::AudioElement& element, Vec3 position, bool loop);
    void Play(const AudioPack::AudioElement& element, const Ref<Transform>& target, Vec3 localPosition, bool loop);

    /// Puts it at a world position, and stops it following.
    void SetTransform(Vec3 position);
    /// Makes it follow `target`, offset by `localPosition` in world axes.
    void SetTransform(const Ref<Transform>& target, Vec3 localPosition);

    /// Changes the volume factor linearly from `start` to `end` over `time` seconds; at once below a millisecond.
    void TransitionVolumeCoefficient(float start, float end, float time);
    /// The volume becomes the playing sound's own volume times `k`.
    void SetVolumeCoefficient(float k);

    /// True stops the sound; false starts it again when it is not playing.
    void Stop(bool stop);
    void Mute(bool isMuted);
    /// While disabled, nothing starts on it and its source is muted.
    void EnableAudio(bool isEnabled);

    bool IsPlaying() const { return source && source->IsPlaying(); }
    int Priority() const { return priority; }
    AudioPack::AudioPlace MyPlace() const { return myPlace; }

    Ref<AudioSource> source;

private:
    friend class AudioManager;

    void Awake() override;
    void LateUpdate() override;
    void ApplyVolume();

    AudioPack::AudioPlace myPlace = AudioPack::AudioPlace::None;
    /// Kept after the sound ends: an idle emitter is told by its source.
    int priority = 0;
    Ref<Transform> followTransform;
    Vec3 localPosition{};
    bool audioEnabled = true;
    float pitchRef = 1;
    /// The volume that the current sound started with.
    float volumeRef = 1;
    float volumeCurrentCoef = 1;
    float volumeTargetCoef = 1;
    float volumeTransitionSpeed = 1;
    bool volumeTransition = false;
    /// Draws of its own, so that sounds leave the game's random numbers alone.
    RandomSource random{0};
};

} // namespace topfloor
