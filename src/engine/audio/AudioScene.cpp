/*
 * Moves the sources on in the input phase, by time that ignores the game's time scale, and passes
 * them with the newest listener to the speakers in the effects phase.
 */
#include "engine/audio/AudioScene.h"

#include "engine/audio/Speakers.h"
#include "engine/core/Time.h"

namespace topfloor {

void AudioScene::Step(Phase phase) {
    if (phase == Phase::Input) {
        for (AudioSource* source : sources) source->Advance(Time::UnscaledDelta());
    } else if (auto* speakers = Services::Find<Speakers>(); speakers && phase == Phase::Effects) {
        speakers->Follow(sources, listeners.empty() ? nullptr : listeners.back());
    }
}

} // namespace topfloor
