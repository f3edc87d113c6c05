#include <string>
#include <vector>

#include "app/Game.h"
#include "economy/AudioEmitter.h"
#include "economy/MusicPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// The game opened as a player opens it, from the boot scene, with every scene that loads written down.
class LaunchStory : public EngineTest {
protected:
    void Launch() {
        Services::Install<Speakers>(Speakers::Output::Memory);
        // The core scene comes beside every other, and is left out.
        Use<Scenes>().EventSceneLoaded += {unbound, [this](Ref<Scene> loaded) {
                                               if (loaded->Path() != "scenes/core") visited.push_back(loaded->Path());
                                           }};
        StartGame();
        engine->ApplySceneRequests();
    }

    /// Plays until `scene` is active and its level has begun.
    bool PlayInto(const std::string& scene) {
        return PlayUntil(
            [&scene] {
                return Scenes::Active()->Path() == scene && LevelStart::instance && LevelStart::instance->GameStarted();
            },
            20);
    }

    static Ref<AudioSource> Music() {
        const Ref<AudioEmitter> emitter = MusicPlayer::instance ? MusicPlayer::instance->MusicEmitter() : nullptr;
        return emitter ? emitter->source : nullptr;
    }

    std::vector<std::string> visited;
};

TEST_F(LaunchStory, AFreshSaveOpensThroughTheSplashAndBenchmarkIntoTheTutorialAndTheMusicPlaysOnAcrossFloors) {
    Prefs::DeleteAll();
    Launch();
    ASSERT_TRUE(PlayInto("levels/tutorial_1")) << "the game is in " << Scenes::Active()->Path();
    EXPECT_EQ(visited,
              (std::vector<std::string>{"scenes/boot", "scenes/splash", "scenes/benchmark", "levels/tutorial_1"}));

    // The music comes on once the view has opened on the first floor.
    ASSERT_TRUE(PlayUntil([] { return Music() && Music()->IsPlaying(); }, 3)) << "no music";
    const Ref<AudioSource> music = Music();
    Play(1);
    const float into = music->Time();
    // The floor is won, and the next one loads: the same music goes on, from where it was.
    LevelManager::instance->LoadNextLevel();
    bool silent = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            silent = silent || !music || !music->IsPlaying();
            return Scenes::Active()->Path() == "levels/tutorial_2";
        },
        5));
    EXPECT_FALSE(silent) << "the music never stopped during the load";
    EXPECT_EQ(Music(), music);
    EXPECT_GT(music->Time(), into) << "and it did not start over";
}

TEST_F(LaunchStory, AGameLeftOnTheSecondTutorialFloorOpensThereAgain) {
    Prefs::DeleteAll();
    Prefs::SetInt(std::string(LevelManager::currentPackKey), 0);
    Prefs::SetInt(std::string(LevelManager::currentLevelKey), 1);
    // A phone measured before: the splash goes straight on to the saved floor.
    Prefs::SetInt("G_Benchmark_Needed", 0);
    Launch();
    ASSERT_TRUE(PlayInto("levels/tutorial_2")) << "the game is in " << Scenes::Active()->Path();
    EXPECT_EQ(visited, (std::vector<std::string>{"scenes/boot", "scenes/splash", "levels/tutorial_2"}));
}

} // namespace
} // namespace topfloor
