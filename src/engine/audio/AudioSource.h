#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace topfloor {

/// Plays a clip at its object's position, on real time.
///
/// It keeps its own time, so the game gets the same answers with any sound device and with none.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Starts the clip from its beginning. It does nothing without a clip, or while this is not running.
    void Play();
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing.IsSet(); }
    /// Seconds into the clip that is playing.
    float Time() const { return time; }

    /// What Play will play.
    Ref<AudioClip> clip;
    float volume = 1;
    /// The speed of playing, and with it the pitch.
    float pitch = 1;
    bool loop = false;
    /// A muted source plays on unheard.
    bool mute = false;
    bool playOnEnable = false;
    /// Up to this far from the listener it is at full volume; at twice as far, at half.
    float fullVolumeDistance = 18;

private:
    friend class AudioScene;
    friend class Speakers;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    float Speed() const;

    Ref<AudioClip> playing;
    float time = 0;
    /// Tells one playing from every other.
    std::uint64_t take = 0;
};

/// Where sounds are heard from, normally the camera. The one enabled last counts; without any, sounds have no place.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace topfloor
