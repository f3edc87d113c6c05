#pragma once

#include <map>

#include "economy/AudioPack.h"

namespace topfloor {

class AudioEmitter;

/// Listens to the game as a player would: once a frame it notes every sound place that the audio manager has begun
/// to play since the frame before, and, when the speakers render to memory, how loud the mix rose.
class SoundsHeard {
public:
    using AudioPlace = AudioPack::AudioPlace;

    /// Call once after every frame.
    void Listen(float frameSeconds);

    /// How many times the place began to play.
    int Count(AudioPlace place) const;
    /// The loudest sample of the mix so far; 0 without memory speakers.
    float Loudest() const { return loudest; }

private:
    std::map<const AudioEmitter*, AudioPlace> playing;
    std::map<AudioPlace, int> started;
    float loudest = 0;
};

} // namespace topfloor
