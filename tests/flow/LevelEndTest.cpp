/*
 * Starts the real game in the range scene and ends the level both ways, by reaching the exit and
 * by the agent's death. Progress goes through the preferences: the fixture writes level and
 * contract before the start, and the tests read back what the ending saved. The managers are
 * reached through their static instances, which are there once the game has started.
 */
#include "app/Game.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerControls2.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// The range as the game opens it, in the fourth contract.
class LevelEnding : public EngineTest {
protected:
    LevelEnding() {
        // Both keys must be written before the game starts, since the level manager takes its
        // contract from them.
        Prefs::SetInt(LevelManager::currentLevelKey, 0);
        Prefs::SetInt(LevelManager::currentPackKey, 4);
        EXPECT_TRUE(StartGameAt("levels/range"));
        Step();
        ends = LevelEndFunctions::instance;
    }

    Ref<LevelEndFunctions> ends;
};

TEST_F(LevelEnding, AtTheExitPlayStopsAndTheNextLevelIsSavedAtOnce) {
    ASSERT_TRUE(LevelStart::instance->GameStarted());
    std::vector<std::string> heard;
    ends->EventGameplayFinished += {ends, [&heard] { heard.push_back("finished"); }};
    // Records the state of the controls at the moment of the event, so the list proves that they
    // are already off when EventLevelEnd is heard.
    ends->EventLevelEnd +=
        {ends, [&heard] {
             heard.push_back(GameConnector::PlayerControls()->IsEnabled() ? "end, controls on" : "end, controls off");
         }};
    ends->GameplayEnds();
    EXPECT_THAT(heard, testing::ElementsAre("finished", "end, controls off"));
    EXPECT_TRUE(ends->GameplayEnded());
    // A scene without a campaign is a contract of one level, so winning it saves the next contract's first.
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentPackKey), 5);
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey), 0);
    EXPECT_EQ(LevelManager::instance->CurrentPack(), 4) << "memory keeps the level being won";
}

TEST_F(LevelEnding, TheAgentsDeathLosesTheLevelAndTheCameraWatchesTheBodyFallBeforeItFreezes) {
    // A level other than 0, so that the 0 expected below can only come from the loss. The default
    // of -1 in that check tells a saved 0 from a missing key.
    Prefs::SetInt(LevelManager::currentLevelKey, 3);
    const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
    stats->Death(Vec3(0, 0, 1), false);
    // Long enough for the death to be handled, yet short of the moment when the camera is switched
    // off.
    Play(0.5f);
    EXPECT_EQ(Prefs::GetInt(LevelStart::runnerKey), 1);
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey, -1), 0) << "the contract starts again";
    EXPECT_FALSE(GameConnector::Player()->IsEnabled());
    EXPECT_EQ(CameraController2::instance->target, GameConnector::Player()->RootBone());
    EXPECT_TRUE(CameraController2::instance->IsEnabled());
    // 1.2 s of game time, which the slow motion of the fall stretches.
    EXPECT_TRUE(PlayUntil([] { return !CameraController2::instance->IsEnabled(); }, 5));
}

} // namespace
} // namespace topfloor
