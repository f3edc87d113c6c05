/*
 * Builds a sound's samples from its recipe. Synthesise mixes the voices, adds the echo, and only
 * then measures the peak, so the volume holds for the finished sound. OnEnable checks the length,
 * which sets the size of the buffer, and the echo.
 */
#include "engine/audio/AudioClip.h"

namespace topfloor {
namespace {

constexpr float shortest = 0.001f;
constexpr float longest = 180;
/// A sound that stops short of silence ends in a click.
constexpr std::size_t fadeOutSamples = sampleRate / 200;

} // namespace

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Require("length", &AudioClip::length);
    fields.Add("volume", &AudioClip::volume);
    fields.Add("loops", &AudioClip::loops);
    fields.Add("positional", &AudioClip::positional);
    fields.Add("echo", &AudioClip::echo);
    fields.Add("echoTime", &AudioClip::echoTime);
    fields.Require("voices", &AudioClip::voices);
}

void AudioClip::OnEnable() {
    if (length < shortest || length > longest)
        throw std::out_of_range("the length must lie between 0.001 and 180 seconds");
    // Below 1 each echo is weaker than the last, so they die away.
    if (echo < 0 || echo > 0.9f) throw std::out_of_range("the echo must lie between 0 and 0.9");
}

std::vector<std::int16_t> AudioClip::Synthesise() const {
    std::vector<float> sound(RoundToInt(length * sampleRate));
    for (const Voice& voice : voices) voice.MixInto(sound, loops);
    if (echo > 0) AddEcho(sound);

    // Starting just above zero keeps a silent sound from dividing by zero.
    float peak = 1e-6f;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    // Scales the loudest sample to the volume: at 0.7 it comes to about 22937 of 32767.
    const float gain = Clamp01(volume) / peak * std::numeric_limits<std::int16_t>::max();

    std::vector<std::int16_t> samples(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float fade = loops ? 1 : Clamp01(static_cast<float>(sound.size() - i) / fadeOutSamples);
        samples[i] = static_cast<std::int16_t>(RoundToInt(sound[i] * gain * fade));
    }
    return samples;
}

void AudioClip::AddEcho(std::vector<float>& sound) const {
    // At least 1, so that an echo never reads the sample being written, and at most the whole
    // length, so that the index below cannot go under zero.
    const std::size_t delay = Clamp(RoundToInt(echoTime * sampleRate), 1, static_cast<int>(sound.size()));
    const std::vector<float> dry = sound;
    // A loop goes round twice, so that its start hears the echoes of its end.
    for (std::size_t i = delay; i < sound.size() * (loops ? 2 : 1); ++i) {
        // Reads sound that already carries echoes, so at 0.5 they follow at 0.5, 0.25 and so on.
        // Starting from the dry copy keeps a loop's second round from adding the voices twice.
        sound[i % sound.size()] = dry[i % sound.size()] + echo * sound[(i - delay) % sound.size()];
    }
}

} // namespace topfloor
