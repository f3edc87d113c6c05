/*
 * Keeps the lookup and the random draws behind the sound pack. GetElement hands out a place's
 * element, from which clip, volume and pitch are drawn with a random source that the caller
 * supplies. Init has to run before the solo switches have an effect on Muted.
 */
#include "economy/AudioPack.h"

#include <algorithm>

namespace topfloor {

void AudioPack::AudioElement::Describe(Fields<AudioElement>& fields) {
    fields.Add("place", &AudioElement::place);
    fields.Add("clips", &AudioElement::clips);
    fields.Add("priority", &AudioElement::priority);
    fields.Add("volumeMin", &AudioElement::volumeMin);
    fields.Add("volumeMax", &AudioElement::volumeMax);
    fields.Add("pitchMin", &AudioElement::pitchMin);
    fields.Add("pitchMax", &AudioElement::pitchMax);
    fields.Add("solo", &AudioElement::solo);
    fields.Add("mute", &AudioElement::mute);
}

void AudioPack::Describe(Fields<AudioPack>& fields) {
    fields.Add("sounds", &AudioPack::sounds);
    fields.AddHandler("DisableAllSolo", &AudioPack::DisableAllSolo);
}

Ref<AudioClip> AudioPack::AudioElement::GetClip(RandomSource& random) const {
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

// With A solo and B and C not, B and C are muted; with no solo set, the flag is cleared on every
// element.
void AudioPack::Init() {
    const bool anySolo = std::ranges::any_of(sounds, &AudioElement::solo);
    for (AudioElement& element : sounds) element.mutedFromSolo = anySolo && !element.solo;
}

// The pointer leads into sounds, so adding or removing elements can leave it dangling.
const AudioPack::AudioElement* AudioPack::GetElement(AudioPlace place) const {
    const auto found = std::ranges::find(sounds, place, &AudioElement::place);
    return found == sounds.end() ? nullptr : &*found;
}

void AudioPack::DisableAllSolo() {
    for (AudioElement& element : sounds) element.solo = false;
}

std::string_view AudioPack::NameOf(AudioPlace place) {
    return place == AudioPlace::None ? "None" : EnumName(place);
}

} // namespace topfloor
