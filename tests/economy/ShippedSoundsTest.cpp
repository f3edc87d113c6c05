#include <cmath>
#include <set>

#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"
#include "economy/MusicPlayer.h"
#include "economy/Register.h"
#include "engine/audio/Speakers.h"
#include "engine/content/AssetLibrary.h"
#include "engine/scene/Objects.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using Place = AudioPack::AudioPlace;

/// The loudest sample of a stretch of the mix, and its root mean square.
struct Level {
    float peak = 0;
    float rms = 0;
};

class ShippedSoundsTest : public EngineTest {
protected:
    ShippedSoundsTest() {
        RegisterEconomy(Use<ClassRegistry>());
        MusicPlayer::musicStarted = false;
    }

    /// The audio root with its pooled emitters, an ear at the origin, and speakers that render to memory.
    void LoadAudioRoot() {
        LoadScene("[{template: economy/audio}, {name: Ear, AudioListener: {}}]");
        Services::Install<Speakers>(Speakers::Output::Memory);
        Step();
    }

    /// Plays on for that long, each frame after `eachFrame`, and measures what reached the ears.
    Level Listen(float seconds, const std::function<void(int frame)>& eachFrame = {}) {
        Level level;
        double sum = 0;
        std::size_t count = 0;
        for (int frame = 0; frame < RoundToInt(seconds / frameTime); ++frame) {
            if (eachFrame) eachFrame(frame);
            Step();
            for (const Vec2& sample : Use<Speakers>().Render(frameTime)) {
                level.peak = std::max({level.peak, std::abs(sample.x), std::abs(sample.y)});
                sum += sample.x * sample.x + sample.y * sample.y;
                count += 2;
            }
        }
        level.rms = count ? static_cast<float>(std::sqrt(sum / count)) : 0;
        return level;
    }

    /// By counting upward crossings of zero, over a stretch of a clip's samples from `from` to `to` seconds.
    static float Frequency(const std::vector<std::int16_t>& samples, float from, float to) {
        const auto first = static_cast<std::size_t>(from * sampleRate);
        const auto last = std::min(samples.size(), static_cast<std::size_t>(to * sampleRate));
        int crossings = 0;
        for (std::size_t i = first + 1; i < last; ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<float>(crossings) * sampleRate / static_cast<float>(last - first);
    }
};

TEST_F(ShippedSoundsTest, EverySoundPlaceHasAClipOfItsOwn) {
    const Ref<AudioPack> pack = LoadAsset<AudioPack>("economy/sounds");
    std::set<std::string> clips;
    for (int place = 0; place <= static_cast<int>(Place::Enemy_GemDeath); ++place) {
        const AudioPack::AudioElement* element = pack->GetElement(static_cast<Place>(place));
        ASSERT_TRUE(element) << AudioPack::NameOf(static_cast<Place>(place));
        ASSERT_EQ(element->clips.size(), 1u);
        EXPECT_TRUE(clips.insert(element->clips[0]->Name()).second) << element->clips[0]->Name();
        EXPECT_FALSE(element->clips[0]->Synthesise().empty()) << element->clips[0]->Name();
    }
    const AudioPack::AudioElement& music = *pack->GetElement(Place::Music);
    EXPECT_GE(music.clips[0]->Length(), 30);
    EXPECT_FALSE(music.clips[0]->IsPositional());
    for (const AudioPack::AudioElement& element : pack->sounds) {
        if (element.place != Place::Music) {
            EXPECT_LT(element.priority, music.priority) << "nothing takes the music's emitter";
        }
    }
}

TEST_F(ShippedSoundsTest, TheAudioRootPlaysMusicThroughAFirefight) {
    LoadScene("[{template: economy/audio}]");
    Step();
    ASSERT_TRUE(AudioManager::instance);
    EXPECT_EQ(AudioManager::instance->Emitters().size(), 12u);
    MusicPlayer::instance->PlayTheMusicOnce();
    const Ref<AudioEmitter> music = MusicPlayer::instance->MusicEmitter();
    ASSERT_TRUE(music);
    for (int shot = 0; shot < 40; ++shot) {
        AudioManager::PlayAtPosition(shot % 2 ? Place::Shoot_Rifle : Place::Explosion, {0, 0, 1});
    }
    EXPECT_EQ(music->MyPlace(), Place::Music);
    EXPECT_TRUE(music->IsPlaying());

    // The game keeps the root across loads, and the music plays on through them.
    KeepAcrossLoads(Named("Audio"));
    LoadScene("[]");
    Play(2);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(AudioManager::PlayAtPosition(Place::Money_Pickup, {}));
}

TEST_F(ShippedSoundsTest, EverySoundPlaceIsHeardThroughTheSpeakers) {
    LoadAudioRoot();
    const Ref<AudioPack> pack = LoadAsset<AudioPack>("economy/sounds");
    for (int place = 0; place < enumLimit<Place>; ++place) {
        const std::string_view name = AudioPack::NameOf(static_cast<Place>(place));
        const Ref<AudioEmitter> emitter = AudioManager::PlayAtPosition(static_cast<Place>(place), {0, 0, 1});
        ASSERT_TRUE(emitter) << name;
        const float length = pack->GetElement(static_cast<Place>(place))->clips[0]->Length();
        // Long enough for the slowest start, and the whole sound but for the music.
        const Level level = Listen(std::min(length, 2.f) + 0.1f);
        EXPECT_GT(level.peak, 0.05f) << name;
        EXPECT_GT(level.rms, 0.005f) << name;
        emitter->Stop(true);
        Listen(0.1f);
    }

    // The developer's sample room makes its thud with a source of its own.
    LoadScene("[{name: Ear, AudioListener: {}}, {name: Thud, at: [0, 0, 1], AudioSource: {clip: sample/thud}}]");
    Get<AudioSource>("Thud")->Play();
    EXPECT_GT(Listen(0.5f).peak, 0.05f);
}

TEST_F(ShippedSoundsTest, ABusyFirefightUnderTheMusicDoesNotClip) {
    LoadAudioRoot();
    MusicPlayer::instance->PlayTheMusicOnce();
    const Level music = Listen(1);
    EXPECT_GT(music.rms, 0.01f) << "the music is heard";

    // Every emitter busy for three seconds: the agent's and the guards' guns, hits, deaths, glass and barrels going
    // off around the agent, each sound a few frames after the one before.
    const Place fight[] = {Place::Shoot_Shotgun, Place::Shoot_Enemy,          Place::Enemy_Hit,
                           Place::Explosion,     Place::Shoot_Rifle,          Place::Player_Hit,
                           Place::Enemy_Death,   Place::Destr_Window,         Place::Shoot_Pistol,
                           Place::Shoot_Turret,  Place::ExplosionGrenadeBoss, Place::Boss_Shotgun};
    const Level firefight = Listen(3, [&](int frame) {
        if (frame % 3) return;
        const Place place = fight[(frame / 3) % std::size(fight)];
        const float angle = static_cast<float>(frame) * 0.7f;
        AudioManager::PlayAtPosition(place, {std::sin(angle), 0, std::cos(angle)});
    });
    RecordProperty("firefight_peak", fmt::format("{:.3f}", firefight.peak));
    RecordProperty("music_rms", fmt::format("{:.3f}", music.rms));
    EXPECT_GT(firefight.rms, 3 * music.rms) << "the fight is heard over the music";
    EXPECT_LT(firefight.peak, 1) << "the mix stays below full scale";
    EXPECT_TRUE(MusicPlayer::instance->MusicEmitter()->IsPlaying());
}

TEST_F(ShippedSoundsTest, TheMusicLoopsSeamlesslyAndTheComboVoicesRise) {
    const Ref<AudioPack> pack = LoadAsset<AudioPack>("economy/sounds");
    const std::vector<std::int16_t> music = pack->GetElement(Place::Music)->clips[0]->Synthesise();
    ASSERT_FALSE(music.empty());
    // Across the seam the step is no bigger than between neighbours anywhere else.
    int largestStep = 0;
    for (std::size_t i = 1; i < music.size(); ++i)
        largestStep = std::max(largestStep, std::abs(music[i] - music[i - 1]));
    EXPECT_LE(std::abs(music.front() - music.back()), largestStep);

    // Each combo voice ends on a higher note than it starts with, and each climbs higher than the one before.
    float lastTop = 0;
    for (const auto& [place, lastNote] :
         {std::pair{Place::VO_DoubleKill, 0.12f}, {Place::VO_TripleKill, 0.2f}, {Place::VO_Rampage, 0.3f}}) {
        const std::vector<std::int16_t> voice = pack->GetElement(place)->clips[0]->Synthesise();
        const float first = Frequency(voice, 0, 0.08f);
        const float top = Frequency(voice, lastNote, lastNote + 0.08f);
        EXPECT_GT(top, 1.3f * first) << AudioPack::NameOf(place);
        EXPECT_GE(top, 0.98f * lastTop) << AudioPack::NameOf(place);
        lastTop = top;
    }

    // What a fight repeats comes at a spread of pitches, so that a burst never sounds like one sample looped.
    for (const Place place :
         {Place::Steps, Place::Run, Place::Enemy_Hit, Place::Enemy_Death, Place::Shoot_Pistol, Place::Shoot_Rifle,
          Place::Shoot_Shotgun, Place::Shoot_Kunai, Place::Strike_Sword, Place::Shoot_Enemy, Place::Shoot_Turret,
          Place::Shoot_Revolver, Place::Money_Pickup, Place::Explosion, Place::Player_Hit, Place::Destr_Window}) {
        const AudioPack::AudioElement& element = *pack->GetElement(place);
        EXPECT_GE(element.pitchMax - element.pitchMin, 0.08f) << AudioPack::NameOf(place);
    }
}

} // namespace
} // namespace topfloor
