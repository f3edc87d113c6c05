#pragma once

#include <span>

#include "engine/fields/Fields.h"

namespace topfloor {

inline constexpr int sampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A row of notes, one word to a step: "C4 . Eb4 - C4+E4+G4 x". A dot is a rest, a dash holds the note before, a plus
/// makes a chord, x sounds the voice at its own pitch, and a bar line is only for the eye.
struct Tune {
    struct Note {
        int step = 0;
        int steps = 1;
        /// None for x.
        std::optional<float> hertz;
    };

    std::vector<Note> notes;
    int steps = 0;
};

void ReadPlain(const Node& node, Tune& tune);

/// One instrument of a sound's recipe: an oscillator or noise, through filters and an envelope.
/// Its curves run from 0 to 1 over each note.
struct Voice {
    static void Describe(Fields<Voice>& fields);

    /// Adds the voice to a sound. In a loop, what rings past the end comes round to the start.
    void MixInto(std::span<float> sound, bool loops) const;

    Wave wave = Wave::Sine;
    float volume = 1;
    /// In hertz. For the named notes of a tune it is a factor instead, and can be left out.
    Curve pitch;
    /// Adds a second oscillator this many semitones off, which thickens the tone.
    float detune = 0;
    /// The cut-off frequencies in hertz; without keys there is no filter.
    Curve lowPass;
    Curve highPass;
    /// From 0 to 1: how much the low-pass filter rings.
    float resonance = 0;
    /// Above 0 it is driven into soft clipping.
    float drive = 0;

    // The envelope, in seconds. Without a decay a note holds its level; with one it has died away after that long.
    float attack = 0.002f;
    float decay = 0;
    float release = 0.01f;

    /// When it comes in and for how long it plays; by default, to the end of the sound.
    float start = 0;
    std::optional<float> length;
    /// Repeated for as long as the voice plays. Without one, the voice is a single note.
    Tune tune;
    float step = 0.25f;

private:
    std::vector<float> Synthesise(std::optional<float> hertz, float seconds) const;
    float Envelope(float time, float seconds) const;
};

} // namespace topfloor
