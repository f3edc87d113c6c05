#include <fstream>
#include <string>

#include "ai/EnemyFSM.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "ai/tuning/DataManager.h"
#include "app/Game.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// The office tower's first contract, opened from the boot scene with the adaptive difficulty counting from its first
/// floor on, over windows of two won floors.
class AdaptiveDifficultyStory : public EngineTest {
protected:
    AdaptiveDifficultyStory() {
        Prefs::DeleteAll();
        Prefs::SetInt(std::string(LevelManager::currentPackKey), 1);
        Prefs::SetInt(std::string(LevelManager::currentLevelKey), 0);
        Prefs::SetInt(std::string(LevelManager::proposalLevelKey), 0);
        Prefs::SetInt("G_Benchmark_Needed", 0);
        Prefs::SetInt("rateus_showed", 1);
        std::ofstream(DataDirectory() / "remote-config.json")
            << R"({"game_settings": {"adaptive_start_level": 3, "adaptive_avg_per_level": 2}})";
    }

    bool LaunchInto(const std::string& scene) {
        StartGame();
        engine->ApplySceneRequests();
        return PlayInto(scene);
    }

    /// Plays until `scene` is active and has begun: play itself, or the supply room's look round before its offer.
    bool PlayInto(const std::string& scene) {
        const bool shop = scene == supplyRoom;
        return PlayUntil(
            [&scene, shop] {
                return Scenes::Active()->Path() == scene && LevelStart::instance &&
                       (shop || LevelStart::instance->GameStarted());
            },
            20);
    }

    static constexpr std::string_view supplyRoom = "levels/shop_1";

    /// Wins the floor as the exit would, without a scratch, and plays into the next.
    bool WinInto(const std::string& next) {
        LevelEndFunctions::instance->GameplayEnds();
        LevelManager::instance->LoadNextLevel();
        return PlayInto(next);
    }

    /// How far the floor's riflemen see.
    static float RiflemanSight() {
        for (const Ref<ConeTargetingFSM>& cone : FindComponents<ConeTargetingFSM>()) {
            if (cone->GetComponent<EnemyFSM>()->ID() == "Rifleman") return cone->GetDistance();
        }
        return 0;
    }
};

TEST_F(AdaptiveDifficultyStory, TwoCleanWinsRaiseTheRowWhichTheNextFloorsRiflemenShowAfterARelaunch) {
    ASSERT_TRUE(LaunchInto("levels/tower_1")) << "the game is in " << Scenes::Active()->Path();
    ASSERT_EQ(DataManager::instance->Difficulty(), 0);
    const float sightAtRow0 = RiflemanSight();
    EXPECT_FLOAT_EQ(sightAtRow0, 6.0f);

    ASSERT_TRUE(WinInto("levels/tower_2"));
    EXPECT_EQ(DataManager::instance->Difficulty(), 0) << "one floor is half a window";
    // Closed on the second floor and opened again: the half window was kept.
    Play(0.5f);
    Restart();
    ASSERT_TRUE(LaunchInto("levels/tower_2"));
    ASSERT_TRUE(WinInto(std::string(supplyRoom))) << "the supply room follows";
    EXPECT_EQ(DataManager::instance->Difficulty(), 1);

    Play(0.5f);
    Restart();
    ASSERT_TRUE(LaunchInto(std::string(supplyRoom)));
    ASSERT_TRUE(WinInto("levels/tower_3"));
    EXPECT_EQ(DataManager::instance->Difficulty(), 1) << "the supply room counts for nothing";
    EXPECT_FLOAT_EQ(RiflemanSight(), 6.2f) << "the second row's riflemen see further";
}

} // namespace
} // namespace topfloor
