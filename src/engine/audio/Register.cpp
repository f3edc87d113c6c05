/*
 * Adds the audio classes to the given class registry in one call.
 */
#include "engine/Register.h"

#include "engine/audio/AudioSource.h"

namespace topfloor {

void RegisterAudio(ClassRegistry& classes) {
    classes.Add<AudioClip, AudioListener, AudioSource>();
}

} // namespace topfloor
