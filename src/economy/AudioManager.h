#pragma once

#include <functional>
#include <vector>

#include "economy/AudioPack.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class AudioEmitter;

/// Plays every sound of the game: a caller names the place that makes it, and the manager plays that place's
/// element of its sound pack on one of its pooled emitters. When all are busy, a sound takes the first emitter
/// whose sound is of no higher priority, or does not play.
class AudioManager : public SingletonMono<AudioManager> {
public:
    using AudioPlace = AudioPack::AudioPlace;

    static void Describe(Fields<AudioManager>& fields);

    /// Plays the place's sound at a world position. Answers the emitter, or none when there is no manager, no element
    /// for the place, or no emitter to spare.
    static Ref<AudioEmitter> PlayAtPosition(AudioPlace place, Vec3 position, bool loop = false);
    /// The same, on an emitter that follows `target` at the offset.
    static Ref<AudioEmitter> PlayAtTransform(AudioPlace place, const Ref<Transform>& target, Vec3 localPosition,
                                             bool loop = false);
    /// Mutes or unmutes what plays and what will play.
    static void MuteAudio(bool isMuted);
    /// Switches every emitter on or off; while off, nothing starts at all.
    static void EnableAudio(bool isEnabled);

    const std::vector<Ref<AudioEmitter>>& Emitters() const { return emitters; }

private:
    void Awake() override;
    Ref<AudioEmitter> Play(AudioPlace place, bool loop, bool logMissingEmitter,
                           const std::function<void(AudioEmitter&)>& at);
    Ref<AudioEmitter> FindEmitter(int priority) const;

    Ref<AudioPack> audioPack;
    std::vector<Ref<AudioEmitter>> emitters;
    bool muted = false;
};

} // namespace topfloor
