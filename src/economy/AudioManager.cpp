/*
 * Turns a request to sound a place into a start on a pooled emitter. Both static entry points hand
 * the single instance a placing function, and Play runs one path for them: look up the pack's
 * element, find an emitter, place it, start it, then apply the mute. The pool is gathered in
 * Awake; until then the list is empty and no emitter can be found.
 */
#include "economy/AudioManager.h"

#include "economy/AudioEmitter.h"
#include "framework/DLog.h"

namespace topfloor {

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Add("audioPack", &AudioManager::audioPack);
}

void AudioManager::Awake() {
    emitters = GetComponentsInChildren<AudioEmitter>();
    if (audioPack) audioPack->Init();
}

Ref<AudioEmitter> AudioManager::PlayAtPosition(AudioPlace place, Vec3 position, bool loop) {
    if (!instance) return nullptr;
    return instance->Play(place, loop, true, [&](AudioEmitter& emitter) { emitter.SetTransform(position); });
}

Ref<AudioEmitter> AudioManager::PlayAtTransform(AudioPlace place, const Ref<Transform>& target, Vec3 localPosition,
                                                bool loop) {
    if (!instance) return nullptr;
    return instance->Play(place, loop, false,
                          [&](AudioEmitter& emitter) { emitter.SetTransform(target, localPosition); });
}

Ref<AudioEmitter> AudioManager::Play(AudioPlace place, bool loop, bool logMissingEmitter,
                                     const std::function<void(AudioEmitter&)>& at) {
    const AudioPack::AudioElement* element = audioPack ? audioPack->GetElement(place) : nullptr;
    if (!element) {
        DLog::Error(fmt::format("No audio element for place {}", AudioPack::NameOf(place)), DLog::Level::Normal, this,
                    "AUDIO (CR)");
        return nullptr;
    }
    const Ref<AudioEmitter> emitter = FindEmitter(element->priority);
    if (!emitter) {
        if (logMissingEmitter) {
            DLog::Error(fmt::format("Can't set for {}", AudioPack::NameOf(place)), DLog::Level::Normal, this,
                        "AUDIO (CR)");
        }
        return nullptr;
    }
    // Placing comes before starting, so that an emitter taken over from another sound has its new
    // place before the new one begins.
    at(*emitter);
    emitter->Play(*element, loop);
    if (muted) emitter->Mute(true);
    return emitter;
}

Ref<AudioEmitter> AudioManager::FindEmitter(int priority) const {
    for (const Ref<AudioEmitter>& emitter : emitters) {
        if (emitter && !emitter->IsPlaying()) return emitter;
    }
    // Every one is busy: take over the first sound that matters no more than this one.
    for (const Ref<AudioEmitter>& emitter : emitters) {
        // The first match wins, not the lowest priority: with busy emitters at 3, 2 and 1, a
        // request of 2 takes the second. If all were at 3, it would get none.
        if (emitter && emitter->Priority() <= priority) return emitter;
    }
    return nullptr;
}

void AudioManager::MuteAudio(bool isMuted) {
    if (!instance) return;
    instance->muted = isMuted;
    for (const Ref<AudioEmitter>& emitter : instance->emitters) {
        if (emitter) emitter->Mute(isMuted);
    }
}

void AudioManager::EnableAudio(bool isEnabled) {
    if (!instance) return;
    // Switching either way clears the manager's mute, so Play does not mute later sounds until
    // MuteAudio(true) is called again.
    instance->muted = false;
    for (const Ref<AudioEmitter>& emitter : instance->emitters) {
        if (emitter) emitter->EnableAudio(isEnabled);
    }
}

} // namespace topfloor
