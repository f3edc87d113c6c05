#include <set>

#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"
#include "economy/MusicPlayer.h"
#include "economy/Register.h"
#include "engine/content/AssetLibrary.h"
#include "engine/scene/Objects.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using Place = AudioPack::AudioPlace;

class ShippedSoundsTest : public EngineTest {
protected:
    ShippedSoundsTest() {
        RegisterEconomy(Use<ClassRegistry>());
        MusicPlayer::musicStarted = false;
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

} // namespace
} // namespace topfloor
