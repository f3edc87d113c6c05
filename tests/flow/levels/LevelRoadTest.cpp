/*
 * Plays whole levels of the small campaign to their end and checks what a win, a death, a continue
 * and a restart leave behind. The place is kept twice: the saved one, which the next launch starts
 * from, and the manager's in memory, which stays on the level being played. A win saves the next
 * level at once; a death saves the contract's start and sets a mark, which a continue or a restart
 * clears. Each test opens a place first, then ends the level and, where it matters, waits for the
 * next scene.
 */
#include "combat/player/Character.h"
#include "combat/player/PlayerControls2.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/core/Time.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "flow/levels/SmallCampaign.h"
#include "ui/hud/UIConnector.h"
#include "ui/menus/UIDeathScreen.h"

namespace topfloor {
namespace {

class LevelRoad : public SmallCampaign {
protected:
    /// The agent falls; its death is announced a frame later.
    void Die() {
        GameConnector::PlayerStats()->Death(Vec3(0, 0, 1), false);
        Step(2);
    }
};

// The -1 keeps a save that was never written apart from contract 0, which is a valid place.
int SavedPack() {
    return Prefs::GetInt(LevelManager::currentPackKey, -1);
}
int SavedLevel() {
    return Prefs::GetInt(LevelManager::currentLevelKey, -1);
}

TEST_F(LevelRoad, AWonLevelIsSavedAtTheExitAndTheNextLoadsOnceTheCabinHasRisen) {
    TakeTheOffer();
    Open(1, 0);
    ASSERT_TRUE(LevelStart::instance->GameStarted());
    const Ref<LevelEndFunctions> ends = LevelEndFunctions::instance;
    std::vector<std::string> heard;
    ends->EventGameplayFinished += {ends, [&heard] { heard.push_back("finished"); }};
    ends->EventLevelEnd +=
        {ends, [&heard] {
             heard.push_back(GameConnector::PlayerControls()->IsEnabled() ? "end, controls on" : "end, controls off");
         }};
    // No frame passes between this call and the checks, so both events and the save have to happen
    // within it.
    LevelEndNode::instance->GoInside();
    EXPECT_THAT(heard, testing::ElementsAre("finished", "end, controls off"));
    EXPECT_TRUE(ends->GameplayEnded());
    EXPECT_EQ(SavedLevel(), 1) << "saved before any result screen";
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 0) << "memory stays on the level being won";
    EXPECT_EQ(Analytics("level_completed").size(), 1u);

    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 1);
    // The save was moved to 1 at the exit and memory follows on the way to the next scene; if that
    // step also moved the save, it would read 2.
    EXPECT_EQ(SavedLevel(), 1) << "advanced once, not twice";
    EXPECT_FLOAT_EQ(Time::Scale(), 1.1f) << "the level end set 1, the next level's play 1.1";
}

TEST_F(LevelRoad, TheLastLevelOfAContractEndsItsPurchasesAndOfferAsItIsWon) {
    Open(1, 2);
    // Written after the level is open, so their absence below is due to the win and not to the
    // loading.
    Prefs::SetString("G_Inv_SecondaryWeapon", "weapon_rifle");
    Prefs::SetInt(LevelManager::proposalLevelKey, 0);
    LevelEndNode::instance->GoInside();
    // Contract 1 has three levels, so winning index 2 saves contract 2, level 0.
    EXPECT_EQ(SavedPack(), 2);
    EXPECT_EQ(SavedLevel(), 0);
    EXPECT_FALSE(Prefs::HasKey("G_Inv_SecondaryWeapon"));
    EXPECT_FALSE(Prefs::HasKey(LevelManager::proposalLevelKey));
}

TEST_F(LevelRoad, ADeathSavesTheContractsStartAndAContinuePlaysTheSameLevelAgain) {
    Open(2, 1);
    Play(0.2f);
    ASSERT_EQ(Analytics("level_started").size(), 1u);
    Die();
    // From here on, leaving the game costs the contract's progress: the save says level 0, and the
    // mark of 1 tells the next launch that the contract was lost.
    EXPECT_EQ(SavedPack(), 2);
    EXPECT_EQ(SavedLevel(), 0);
    EXPECT_EQ(Prefs::GetInt(LevelStart::runnerKey), 1);
    EXPECT_FALSE(Prefs::HasKey("kStartedLevel")) << "the replay reports its start again";
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 1) << "memory keeps the lost level for a continue";
    EXPECT_EQ(Analytics("level_failed").size(), 1u);
    EXPECT_TRUE(UIConnector::GetDeathScreen()->GetObject().IsActive());

    // Takes the level from memory, which still holds 1, puts it back into the save and clears the
    // mark. Were memory reset by the death, the continue would start at level 0.
    LevelEndFunctions::instance->ContinueLevelOnDeath();
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_EQ(Prefs::GetInt(LevelStart::runnerKey), 0);
    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 1);
    Play(0.2f);
    EXPECT_EQ(Analytics("level_started").size(), 2u);
}

TEST_F(LevelRoad, TheCameraWatchesTheBodyFallBeforeTheViewFreezes) {
    Open(2, 1);
    Die();
    EXPECT_FALSE(GameConnector::Player()->IsEnabled());
    EXPECT_EQ(CameraController2::instance->target, GameConnector::Player()->RootBone());
    // 0.5 s is too short for the freeze, so the camera must still be running; a view that froze at
    // the death itself would fail here.
    Play(0.5f);
    EXPECT_TRUE(CameraController2::instance->IsEnabled());
    // 1.2 s of game time, which the slow motion of the fall stretches.
    EXPECT_TRUE(PlayUntil([] { return !CameraController2::instance->IsEnabled(); }, 5));
}

TEST_F(LevelRoad, GivingUpRestartsTheContractWithoutItsPurchasesOrOffer) {
    Open(2, 1);
    Die();
    Prefs::SetString("G_Inv_SecondaryWeapon", "weapon_rifle");
    Prefs::SetInt(LevelManager::proposalLevelKey, 0);
    // Unlike a continue, this leaves the save at level 0, so the next scene opens the contract's
    // first level. The weapon and the offer, both written after the death, are gone before it
    // loads.
    LevelEndFunctions::instance->RestartContractOnDeath();
    EXPECT_EQ(SavedPack(), 2);
    EXPECT_EQ(SavedLevel(), 0);
    EXPECT_EQ(Prefs::GetInt(LevelStart::runnerKey), 0);
    EXPECT_FALSE(Prefs::HasKey("G_Inv_SecondaryWeapon"));
    EXPECT_FALSE(Prefs::HasKey(LevelManager::proposalLevelKey));
    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 0);
}

TEST_F(LevelRoad, ADeathAfterTheLevelWasWonLosesNothing) {
    TakeTheOffer();
    Open(1, 0);
    LevelEndNode::instance->GoInside();
    // A shot still in flight reaches the agent in the cabin.
    Die();
    EXPECT_EQ(SavedLevel(), 1) << "the won level's progress stands";
    // The default of 0 covers a mark that was never written, as a won level has no need to set it.
    EXPECT_EQ(Prefs::GetInt(LevelStart::runnerKey, 0), 0);
    EXPECT_TRUE(Analytics("level_failed").empty());
    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 1);
}

TEST_F(LevelRoad, ALevelIsLostOnce) {
    Open(2, 1);
    // Both calls come without a frame between them, so the second has to be stopped by the level's
    // own state.
    LevelEndFunctions::instance->LoseGame();
    LevelEndFunctions::instance->LoseGame();
    EXPECT_EQ(Analytics("level_failed").size(), 1u);
    EXPECT_TRUE(LevelEndFunctions::instance->LevelLost());
}

TEST_F(LevelRoad, ALostContractLeftOnTheDeathScreenStartsAfreshAtTheNextLaunch) {
    Open(2, 1);
    Die();
    Prefs::SetString("G_Inv_SecondaryWeapon", "weapon_rifle");
    // Stands for leaving on the death screen and launching again: neither continue nor restart was
    // chosen, so the mark is still 1. Opening finds it, drops the purchases and clears it.
    Reopen();
    EXPECT_EQ(LevelManager::instance->CurrentPack(), 2);
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 0);
    EXPECT_EQ(Prefs::GetInt(LevelStart::runnerKey), 0);
    EXPECT_FALSE(Prefs::HasKey("G_Inv_SecondaryWeapon"));
}

TEST_F(LevelRoad, ASaveOutsideTheCampaignStartsTheNearestContract) {
    struct Case {
        int pack, level;
        int expectedPack;
    };
    // Contract -3 becomes 0, while level 7 of contract 1 and level -1 of contract 2 keep their
    // contract and start at level 0. Each repair gives one warning.
    for (const Case c : {Case{-3, 1, 0}, Case{1, 7, 1}, Case{2, -1, 2}}) {
        Open(c.pack, c.level);
        EXPECT_EQ(LevelManager::instance->CurrentPack(), c.expectedPack) << c.pack << "/" << c.level;
        EXPECT_EQ(LevelManager::instance->CurrentLevel(), 0) << c.pack << "/" << c.level;
        EXPECT_EQ(TakeWarnings().size(), 1u) << c.pack << "/" << c.level;
    }
}

} // namespace
} // namespace topfloor
