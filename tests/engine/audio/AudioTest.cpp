/*
 * Judges sound by numbers: the tests play sources or synthesise recipes, then check the level and
 * the rate of zero crossings of the samples. Listen steps the game and renders into memory, so it
 * takes in sources, distance and mixing, while Recipe skips the scene and looks at a clip's own
 * samples.
 */
#include "engine/audio/Speakers.h"
#include "engine/content/AssetLibrary.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using Samples = std::vector<float>;

// The root mean square. The samples must not be empty, or 0 / 0 makes the answer NaN.
float Loudness(const Samples& samples) {
    float sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

/// By counting upward crossings of zero.
float Frequency(const Samples& samples) {
    // One crossing more or less shifts the answer by sampleRate / size: 2 Hz over half a second, 4
    // Hz over a quarter. The tests' tolerances have to leave room for that.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(crossings) * sampleRate / samples.size();
}

class Sound : public EngineTest {
protected:
    Sound() {
        Write("sounds/test.yaml", R"(
            tone: {length: 1, volume: 0.5, loops: true, voices: [{pitch: 440, attack: 0, release: 0}]}
            everywhere: {length: 1, volume: 0.5, positional: false, voices: [{pitch: 440}]}
        )");
        // Turned by 90, the ear looks along +x, so the horn at x = 5 is straight ahead and -z lies
        // to the right.
        LoadScene(
            "[{name: Ear, turn: 90, AudioListener: }, {name: Horn, at: [5, 0, 0], AudioSource: {clip: test/tone}}]");
        horn = Get<AudioSource>("Horn");
    }

    /// Plays on, and answers what reached the ears once the mix had settled.
    std::pair<Samples, Samples> Listen() {
        // Installed at the first call, so a test that never listens runs without speakers.
        if (!Services::Find<Speakers>()) Services::Install<Speakers>(Speakers::Output::Memory);
        std::pair<Samples, Samples> heard;
        for (int frame = 0; frame < 15; ++frame) {
            Step();
            for (const Vec2& sample : Use<Speakers>().Render(frameTime)) {
                if (frame < 3) continue;
                heard.first.push_back(sample.x);
                heard.second.push_back(sample.y);
            }
        }
        return heard;
    }
    Samples Left() { return Listen().first; }

    // from and to are fractions of the clip, not seconds. Each call takes a new name, since an
    // asset already loaded under a name is shared.
    Samples Recipe(const std::string& yaml, float from = 0, float to = 1) {
        const std::string name = fmt::format("recipe{}", ++recipes);
        Write("sounds/" + name + ".yaml", yaml);
        const auto samples = LoadAsset<AudioClip>(name)->Synthesise();
        return {samples.begin() + RoundToInt(from * samples.size()), samples.begin() + RoundToInt(to * samples.size())};
    }

    Ref<AudioSource> horn;
    int recipes = 0;
};

TEST_F(Sound, PitchVolumeMuteAndStopAreHeard) {
    EXPECT_EQ(Loudness(Left()), 0);
    horn->loop = true;
    horn->Play();
    const Samples plain = Left();
    EXPECT_NEAR(Frequency(plain), 440, 6);
    EXPECT_GT(Loudness(plain), 0.1f);

    horn->pitch = 1.5f;
    horn->volume = 0.5f;
    const Samples changed = Left();
    EXPECT_NEAR(Frequency(changed), 660, 6);
    EXPECT_NEAR(Loudness(changed) / Loudness(plain), 0.5f, 0.02f);

    horn->mute = true;
    EXPECT_LT(Loudness(Left()), 1e-4f);
    horn->mute = false;
    for (int pastTheEnd = 0; pastTheEnd < 4; ++pastTheEnd) EXPECT_GT(Loudness(Left()), 0.05f);
    LoadScene("");
    EXPECT_LT(Loudness(Left()), 1e-4f);
}

TEST_F(Sound, ASourceIsHeardFromWhereItStands) {
    horn->loop = true;
    horn->Play();
    const float ahead = Loudness(Left());
    horn->GetTransform().SetPosition({2 * horn->fullVolumeDistance, 0, 0});
    EXPECT_NEAR(Loudness(Left()) / ahead, 0.5f, 0.02f);

    horn->GetTransform().SetPosition({3, 0, -5});
    const auto [left, right] = Listen();
    EXPECT_GT(Loudness(right), 2 * Loudness(left));

    horn->clip = LoadAsset<AudioClip>("test/everywhere");
    horn->Play();
    const auto [evenLeft, evenRight] = Listen();
    EXPECT_NEAR(Loudness(evenLeft), Loudness(evenRight), 1e-3f);
}

TEST_F(Sound, ASourceKeepsRealTimeWithoutAnyDevice) {
    Time::SetScale(0);
    // At double pitch the one-second clip lasts 0.5 s: still playing at 0.45, over at 0.55. The
    // clip's own "loops" does not repeat it while the source's loop is unset.
    horn->pitch = 2;
    horn->Play();
    Play(0.45f);
    EXPECT_TRUE(horn->IsPlaying());
    Play(0.1f);
    EXPECT_FALSE(horn->IsPlaying());
}

TEST_F(Sound, ManyLoudSourcesDoNotClip) {
    for (int i = 0; i < 20; ++i) Instantiate(horn)->Play();
    const Samples mix = Left();
    EXPECT_GT(Loudness(mix), 0.5f);
    EXPECT_LE(std::ranges::max(mix), 1.001f);
}

TEST_F(Sound, ATunePlaysItsNotesInTimeAndRepeats) {
    // The tune lasts 1 s: A3 held over two steps, a rest, then C#5; the bar line takes no time. In
    // the 2 s clip, 0.27 to 0.37 is 0.54 to 0.74 s, inside the rest, and 0.875 to 1 is 1.75 to 2
    // s, the C#5 of the second round.
    const std::string yaml = "{length: 2, voices: [{wave: Saw, lowPass: 1500, step: 0.25, tune: A3 - | . C#5}]}";
    EXPECT_NEAR(Frequency(Recipe(yaml, 0, 0.25f)), 220, 4);
    EXPECT_EQ(Loudness(Recipe(yaml, 0.27f, 0.37f)), 0);
    EXPECT_NEAR(Frequency(Recipe(yaml, 0.875f, 1)), 554, 6);
    EXPECT_THROW(Recipe("{length: 1, voices: [{tune: C4 H4}]}"), ContentError);
}

TEST_F(Sound, FiltersAndEnvelopesShapeAVoice) {
    const std::string sweep = "{length: 1, voices: [{wave: Noise, decay: 1, lowPass: [[0, 8000], [0.5, 300]]}]}";
    // Noise has no pitch; its crossing rate serves as a measure of brightness, which falls with
    // the cutoff.
    EXPECT_GT(Frequency(Recipe(sweep, 0, 0.1f)), 5 * Frequency(Recipe(sweep, 0.5f, 0.7f)));
    EXPECT_GT(Loudness(Recipe(sweep, 0, 0.1f)), 20 * Loudness(Recipe(sweep, 0.8f, 1)));
    EXPECT_GT(Frequency(Recipe("{length: 1, voices: [{wave: Noise, highPass: 9000}]}")), 12000);
}

TEST_F(Sound, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    const Samples loop = Recipe("{length: 1, loops: true, voices: [{tune: . A3, step: 0.5, release: 0.2}]}");
    // The tune starts with a rest, so sound in the first 2000 samples can come only from the A3
    // whose release runs past the end.
    EXPECT_GT(Loudness({loop.begin(), loop.begin() + 2000}), 10000);
    EXPECT_NEAR(loop.front(), loop.back(), 1000);
}

} // namespace
} // namespace topfloor
