#pragma once

#include <cstdint>

#include "engine/audio/Voice.h"
#include "engine/scene/Asset.h"

namespace topfloor {

/// A sound, synthesised from a recipe in content/sounds when it is first heard.
class AudioClip : public Asset {
public:
    static constexpr std::string_view folder = "sounds";
    static void Describe(Fields<AudioClip>& fields);

    float Length() const { return length; }
    /// False for what is heard the same from anywhere, such as music.
    bool IsPositional() const { return positional; }
    /// The sound itself, in one channel. This takes a moment, so the caller keeps the result.
    std::vector<std::int16_t> Synthesise() const;

private:
    void OnEnable() override;
    void AddEcho(std::vector<float>& sound) const;

    float length = 0;
    /// The level of its loudest moment, from 0 to 1.
    float volume = 0.7f;
    /// Made to repeat without a seam.
    bool loops = false;
    bool positional = true;
    /// How loud each echo is beside the one before, and the seconds between them.
    float echo = 0;
    float echoTime = 0.12f;
    std::vector<Voice> voices;
};

} // namespace topfloor
