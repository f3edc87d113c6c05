/*
 * Turns the recipe of one instrument into samples and adds them to a sound. ReadPlain first lays a
 * line of words out as notes on numbered steps. MixInto repeats those notes across the stretch
 * that the voice plays, and has Synthesise make the samples for each distinct pair of pitch and
 * duration. Synthesise runs one or two oscillators through the filters, the envelope and the
 * drive, one sample after another, because oscillators and filters carry state from each sample to
 * the next.
 */
#include "engine/audio/Voice.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/core/NumberText.h"
#include "engine/math/RandomSource.h"

namespace topfloor {
namespace {

constexpr float concertPitch = 440;
constexpr float sampleTime = 1.f / sampleRate;
/// Keeps a tune from having more notes than could ever be mixed.
constexpr float shortestStep = 0.005f;

float Semitones(float count) {
    return std::exp2(count / 12);
}

// A negative time gives 0 rather than wrapping round to a huge unsigned size.
std::size_t Samples(float seconds) {
    return std::max(RoundToInt(seconds * sampleRate), 0);
}

std::optional<float> ReadNote(std::string_view word, const Node& place) {
    if (word == "x") return std::nullopt;
    // A letter's index in this string is its distance from C in semitones, with the spaces
    // standing for the black keys: C is 0, F is 5, A is 9.
    const std::size_t letter = word.empty() ? word.npos : std::string_view("C D EF G A B").find(word.front());
    const int accidental = word.size() < 2 ? 0 : (word[1] == '#') - (word[1] == 'b');
    const std::optional<int> octave = letter == word.npos ? std::nullopt : ParseInt(word.substr(accidental ? 2 : 1));
    if (!octave || *octave < 0 || *octave > 9) place.Fail(fmt::format("'{}' is not a note such as C4 or F#3", word));
    // Counts semitones from A4. F#3 gives 5 - 9 + 1 - 12 = -15, which is about 185 Hz.
    return concertPitch * Semitones(static_cast<float>(static_cast<int>(letter) - 9 + accidental + (*octave - 4) * 12));
}

class Oscillator {
public:
    float Next(Wave wave, float hertz) {
        // Half a cycle per sample is the highest pitch that samples can hold, so the stride stops
        // there.
        const float stride = Clamp(hertz * sampleTime, 0, 0.5f);
        phase = Repeat(phase + stride, 1);
        switch (wave) {
            case Wave::Sine: return std::sin(2 * pi * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            // Two saws half a cycle apart differ by a constant: at phase 0.25 this is 0.5 + 0.5 =
            // 1, at 0.75 it is -1. Both jumps get their rounding from Saw.
            case Wave::Square: return Saw(Repeat(phase + 0.5f, 1), stride) - Saw(phase, stride);
            case Wave::Saw: return Saw(phase, stride);
            default: return noise.Range(-1.f, 1.f);
        }
    }

private:
    /// The jump is rounded off over a sample on either side, or its overtones would fold back as a whine.
    static float Saw(float phase, float stride) {
        const float fromJump = std::min(phase, 1 - phase);
        // Grows from 0 at one stride from the jump to 1 at the jump itself, where it brings both
        // sides to 0. A stride of 0 takes the other branch, so nothing is divided by it.
        const float rounding = fromJump < stride ? (1 - fromJump / stride) * (1 - fromJump / stride) : 0;
        return 2 * phase - 1 + (phase < 0.5f ? rounding : -rounding);
    }

    float phase = 0;
    RandomSource noise;
};

/// A state-variable filter of two poles, which stays stable while its cut-off sweeps.
class Filter {
public:
    struct Output {
        float low;
        float high;
    };

    Output Next(float input, float cutOff, float resonance) {
        // The upper limit keeps the tangent short of its pole at 0.5; the lower one is about 9 Hz.
        const float gain = std::tan(pi * Clamp(cutOff * sampleTime, 0.0002f, 0.49f));
        const float damping = Lerp(std::sqrt(2.f), 0.1f, resonance);
        // Low and band at this sample depend on high, and high on them. This is that loop solved
        // for high, so no feedback arrives a sample late.
        const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = bandState + gain * high;
        const float low = lowState + gain * band;
        bandState = band + gain * high;
        lowState = low + gain * band;
        return {low, high};
    }

private:
    float bandState = 0;
    float lowState = 0;
};

} // namespace

void ReadPlain(const Node& node, Tune& tune) {
    tune = {};
    std::istringstream words(node.Text());
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // Lengthens the notes that end exactly here, so a dash holds a whole chord. In "C4 -
            // -" the note grows to 3 steps; in "C4 . -" it ended at step 1, and the dash at step 2
            // holds nothing.
            for (Tune::Note& note : tune.notes) note.steps += note.step + note.steps == tune.steps;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');)
                tune.notes.push_back({tune.steps, 1, ReadNote(name, node)});
        }
        ++tune.steps;
    }
}

void Voice::Describe(Fields<Voice>& fields) {
    fields.Add("wave", &Voice::wave);
    fields.Add("volume", &Voice::volume);
    fields.Add("pitch", &Voice::pitch);
    fields.Add("detune", &Voice::detune);
    fields.Add("lowPass", &Voice::lowPass);
    fields.Add("highPass", &Voice::highPass);
    fields.Add("resonance", &Voice::resonance);
    fields.Add("drive", &Voice::drive);
    fields.Add("attack", &Voice::attack);
    fields.Add("decay", &Voice::decay);
    fields.Add("release", &Voice::release);
    fields.Add("start", &Voice::start);
    fields.Add("length", &Voice::length);
    fields.Add("tune", &Voice::tune);
    fields.Add("step", &Voice::step);
}

void Voice::MixInto(std::span<float> sound, bool loops) const {
    const float soundLength = static_cast<float>(sound.size()) * sampleTime;
    const float begin = Clamp(start, 0, soundLength);
    const float end = std::min(begin + length.value_or(soundLength), soundLength);

    // Music plays few notes many times.
    std::map<std::pair<std::optional<float>, float>, std::vector<float>> made;
    const auto play = [&](std::optional<float> hertz, float from, float seconds) {
        // The same pitch and duration give the same samples, so a repeated note is synthesised
        // once and then added again at each place.
        std::vector<float>& note = made[{hertz, seconds}];
        if (note.empty()) note = Synthesise(hertz, std::min(seconds, soundLength));
        std::size_t at = Samples(from);
        for (const float sample : note) {
            if (loops || at < sound.size()) sound[at++ % sound.size()] += sample;
        }
    };

    // Besides playing the single note, this keeps a tune without steps out of the loop below,
    // which would never advance.
    if (tune.steps == 0) return play(std::nullopt, begin, end - begin);
    const float stepTime = std::max(step, shortestStep);
    const int steps = RoundToInt((end - begin) / stepTime);
    for (int round = 0; round < steps; round += tune.steps) {
        for (const Tune::Note& note : tune.notes) {
            // Notes are stored in the order of their steps, so the rest of the round is too late
            // as well. With 8 steps and a tune of 3, the third round starts at 6 and drops its
            // step 2. A held note that has begun is not cut at the end of the voice.
            if (round + note.step >= steps) break;
            play(note.hertz, begin + static_cast<float>(round + note.step) * stepTime,
                 static_cast<float>(note.steps) * stepTime);
        }
    }
}

std::vector<float> Voice::Synthesise(std::optional<float> hertz, float seconds) const {
    // The release comes after the note's own time: 0.25 s with a release of 0.01 s makes 11466
    // samples.
    std::vector<float> samples(Samples(seconds + Clamp(release, 0, seconds + 2)));
    Oscillator first;
    Oscillator second;
    Filter low;
    Filter high;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * sampleTime;
        const float along = InverseLerp(0, seconds, time);
        // The curve is a factor for a named note, but the frequency itself for x, where the 1
        // leaves it unchanged. Without a curve, x sounds at concert pitch.
        const float frequency =
            pitch.Keys().empty() ? hertz.value_or(concertPitch) : hertz.value_or(1) * pitch.Evaluate(along);

        float value = first.Next(wave, frequency);
        // The mean, not the sum, so that a second oscillator does not raise the peak level.
        if (detune != 0) value = (value + second.Next(wave, frequency * Semitones(detune))) / 2;
        if (!lowPass.Keys().empty()) value = low.Next(value, lowPass.Evaluate(along), resonance).low;
        if (!highPass.Keys().empty()) value = high.Next(value, highPass.Evaluate(along), 0).high;
        value *= Envelope(time, seconds);
        // The drive follows the envelope, so a note distorts less as it fades. Volume comes last
        // and changes the level without changing the distortion.
        samples[i] = volume * (drive > 0 ? std::tanh(value * (1 + drive)) : value);
    }
    return samples;
}

float Voice::Envelope(float time, float seconds) const {
    // Down to a hundredth.
    constexpr float decayRate = 4.6f;
    const float rising = attack > 0 ? Clamp01(time / attack) : 1;
    // The decay counts from the end of the attack. With a decay of 0.5 s the level is about 0.1
    // after 0.25 s and 0.01 after 0.5 s.
    const float dying = decay > 0 ? std::exp(-decayRate * std::max(time - attack, 0.f) / decay) : 1;
    // A product, so the release scales down whatever level attack and decay have left, without a
    // jump.
    return rising * dying * (1 - InverseLerp(seconds, seconds + release, time));
}

} // namespace topfloor
