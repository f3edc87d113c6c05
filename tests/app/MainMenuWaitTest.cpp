#include <string>
#include <vector>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/NoiseTransmitter.h"
#include "ai/senses/TargetingModFSM.h"
#include "ai/tuning/DataManager.h"
#include "app/Game.h"
#include "combat/player/Character.h"
#include "engine/content/AssetLibrary.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "framework/ValueVariables.h"
#include "support/EngineTest.h"
#include "ui/menus/UIMainMenu2.h"

namespace topfloor {
namespace {

/// One contract after the tutorial, by its number: one round of the campaign in all.
class MainMenuWait : public EngineTest, public testing::WithParamInterface<int> {};

/// The rifle's, the furthest that any of the agent's weapons reaches.
constexpr float longestReach = 8;

/// A contract opens on its first floor under the main menu, which waits for a tap as long as the player likes, while
/// the floor's guards go their rounds and the agent's weapon looks for a target by itself. So from the cabin, as it
/// rises and once it is up, no guard may catch sight of the agent, and none may stand in the reach of its weapon.
TEST_P(MainMenuWait, NoGuardAndTheAgentSeeEachOtherWhileTheMenuWaitsOnAContractsFirstFloor) {
    const int pack = GetParam();
    // At the easiest and the hardest row of the tuning, where guards see furthest.
    for (const int row : {0, 11}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        if (row > 0) Restart();
        Prefs::SetInt("G_Benchmark_Needed", 0);
        Prefs::SetInt(LevelManager::currentPackKey, pack);
        Prefs::SetInt(LevelManager::currentLevelKey, 0);
        StartGame();
        // The row that every guard reads its tuning from, saved as the game saves it.
        LoadAsset<IntegerVariable>("ai/values/Difficulty")->SetValue(row);
        engine->ApplySceneRequests();
        ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(FindComponent<UIMainMenu2>()); }, 20))
            << "no menu on " << Scenes::Active()->Path();
        const std::string floor = Scenes::Active()->Path();
        ASSERT_EQ(DataManager::instance->Difficulty(), row);
        // A shot makes a noise, the agent's as well as a guard's.
        int noises = 0;
        NoiseTransmitter::AddListener({unbound, [&noises](Vec3, Ref<ITargetable>) { ++noises; }});
        std::vector<std::string> watchers;
        std::vector<std::string> inReach;
        for (float waited = 0; waited < 40 && watchers.empty() && inReach.empty(); waited += 0.5f) {
            Play(0.5f);
            const Vec3 agent = GameConnector::Player()->GetTransform().Position();
            if (const Ref<EnemyFSM> nearest = EnemyCollection::instance->GetNearest(agent);
                nearest && Length(nearest->GetTransform().Position() - agent) < longestReach) {
                inReach.push_back(nearest->Name());
            }
            for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
                const Ref<TargetingModFSM> eyes = enemy ? enemy->GetComponent<TargetingModFSM>() : nullptr;
                if (eyes && eyes->HasTarget()) watchers.push_back(enemy->Name());
            }
        }
        EXPECT_EQ(watchers, std::vector<std::string>{}) << floor;
        EXPECT_EQ(inReach, std::vector<std::string>{}) << floor;
        EXPECT_EQ(noises, 0) << floor;
        EXPECT_FALSE(LevelStart::instance->GameStarted()) << floor;
    }
}

INSTANTIATE_TEST_SUITE_P(Contracts, MainMenuWait, testing::Range(1, 10));

} // namespace
} // namespace topfloor
