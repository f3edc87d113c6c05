/*
 * Compares the emitters at each call with what it remembers from the call before, counting places
 * that newly sound and keeping the highest absolute sample of either channel. A sound that starts
 * and stops between two calls goes unnoticed.
 */
#include "support/SoundsHeard.h"

#include <cmath>

#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Service.h"

namespace topfloor {

void SoundsHeard::Listen(float frameSeconds) {
    if (AudioManager::instance) {
        for (const Ref<AudioEmitter>& emitter : AudioManager::instance->Emitters()) {
            if (!emitter) continue;
            const auto before = playing.find(emitter.Get());
            if (!emitter->IsPlaying()) {
                // Forgetting a silent emitter lets its next sound count as a new one, even at the
                // same place.
                if (before != playing.end()) playing.erase(before);
                continue;
            }
            // An emitter taken over by another place while it still sounds counts as a new sound.
            if (before == playing.end() || before->second != emitter->MyPlace()) ++started[emitter->MyPlace()];
            playing[emitter.Get()] = emitter->MyPlace();
        }
    }
    if (Speakers* speakers = Services::Find<Speakers>()) {
        for (const Vec2& sample : speakers->Render(frameSeconds))
            loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
    }
}

int SoundsHeard::Count(AudioPlace place) const {
    const auto found = started.find(place);
    return found == started.end() ? 0 : found->second;
}

} // namespace topfloor
