/*
 * Checks how a level behaves under the mode that its contract gives it: ordinary play, a shop room
 * that shows an offer, or a boss level that leads to reward screens. Most tests open a room of the
 * small campaign at a saved contract and level, act on it through kills, taps or a direct win, and
 * read the outcome from the game's singletons and from Prefs. The last fixture loads a mode
 * controller without a level, to see what it does when no mode is active.
 */
#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/SmallCampaign.h"
#include "flow/modes/GameModeController.h"
#include "ui/hud/UIConnector.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/rewards/UIBossRewardScreen.h"
#include "ui/shop/RollingSlot.h"
#include "ui/shop/ShopRoulette.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {
namespace {

using GameModes = SmallCampaign;

TEST_F(GameModes, EachLevelRunsUnderTheModeThatItsContractGivesIt) {
    Open(0, 0);
    EXPECT_EQ(GameModeController::instance->GetActiveModeType(), GameModeType::Default);
    EXPECT_TRUE(LevelStart::instance->GameStarted()) << "the tutorial starts at once";
    Open(1, 1);
    EXPECT_EQ(GameModeController::instance->GetActiveModeType(), GameModeType::Shop);
    EXPECT_FALSE(LevelStart::instance->GameStarted()) << "a shop room is an offer, not play";
}

TEST_F(GameModes, TheGoalCounterCountsTheEnemiesLeftAndTicksAfterTheLast) {
    // Has to come before Open: without it the contract's first level would wait behind the main
    // menu and not start.
    TakeTheOffer();
    Open(1, 0);
    const auto count = [] { return Get<Text>("Count")->GetText(); };
    ASSERT_TRUE(Named("GoalCounter").IsActive());
    EXPECT_EQ(count(), "2");
    Kill("GuardA");
    EXPECT_EQ(count(), "1");
    // Gives a tick wrongly set off by the first kill the time to show. Checked at once, its
    // absence would prove nothing, since even the right tick comes late.
    Play(1);
    EXPECT_FALSE(Named("Tick").IsActive()) << "one is left";
    Kill("GuardB");
    EXPECT_EQ(count(), "0");
    EXPECT_FALSE(Named("Tick").IsActive()) << "the tick waits for the count's bump";
    EXPECT_TRUE(PlayUntil([] { return Named("Tick").IsActive(); }, 2));
}

TEST_F(GameModes, TheLastBlowOnTheLastEnemyPlaysInSlowMotion) {
    TakeTheOffer();
    Open(1, 0);
    // Announces a blow without landing it, so no health is lost and the same guard can be asked
    // about twice. The answer is read from the time scale at once, with no frame in between.
    const auto preHit = [](std::string_view guard) {
        EnemyCollection::instance->RaisePrehitEvent(*Get<EnemyFSM>(guard));
        return Time::Scale() < 1;
    };
    EXPECT_FALSE(preHit("GuardA")) << "another enemy is left";
    Kill("GuardA");
    EXPECT_FALSE(preHit("GuardB")) << "the last enemy can take more than this blow";
    // The second guard starts with 2 hit points, so a blow of 1 leaves exactly the one that the
    // next announced blow would take.
    Get<Damageable>("GuardB")->DoDamage(1, {1, 0, 0}, {1, 0, 0});
    ASSERT_EQ(Get<Damageable>("GuardB")->Health(), 1);
    EXPECT_TRUE(preHit("GuardB"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
    EXPECT_FLOAT_EQ(CameraController2::instance->TargetDistance(), 0.8f);
}

TEST_F(GameModes, AShopRoomWhoseOfferWasTakenIsSkippedAtOnce) {
    // The key holds the index of the level whose offer was taken. It has to be 1 to match this
    // shop room; TakeTheOffer would save 0, the contract's first level.
    Prefs::SetInt(LevelManager::proposalLevelKey, 1);
    Prefs::SetInt(LevelManager::currentPackKey, 1);
    Prefs::SetInt(LevelManager::currentLevelKey, 1);
    // Loaded directly, as Open would wait up to 5 seconds for a running level and so hide a delay.
    // The wait below allows 0.05 s in all.
    Scenes::Load("levels/flowtest");
    // The room's start asks for the next level at once, which has started by the frame after.
    EXPECT_TRUE(PlayUntil([] { return LevelManager::instance && LevelManager::instance->CurrentLevel() == 2; }, 0.05f))
        << "no wait and no transition";
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey), 2);
}

/// The offer screen, and the take of the first column's card once the columns have stopped.
class OfferScreens : public SmallCampaign {
protected:
    static Ref<UIProposalScreen> Screen() { return UIConnector::GetProposalScreen(); }
    static bool Showing() { return Screen()->GetObject().IsActive(); }

    /// Waits for the columns to stop, then takes the first column's card for free.
    bool TakeFirstCard() {
        // The roulette can still be unset when the wait begins, hence the check before its columns
        // are read. A single column that is still rolling keeps the wait going.
        const auto stopped = [] {
            const Ref<ShopRoulette>& roulette = Screen()->Roulette();
            return roulette && std::ranges::all_of(roulette->Slots(), [](const Ref<RollingSlot>& slot) {
                       return slot->StateOfRoll() == RollingSlot::RollingState::Finished;
                   });
        };
        if (!PlayUntil(stopped, 10)) return false;
        // Calls the click's handler directly, without a tap. The true returned after it says only
        // that the card was clicked: what follows from the take needs further frames, which the
        // caller has to play.
        Screen()->Roulette()->ItemClicked(Screen()->Roulette()->Slots()[0]);
        return true;
    }
};

TEST_F(OfferScreens, AShopRoomShowsItsOfferAfterALookRoundAndIsWonOnlyOnceTheOfferCloses) {
    Open(1, 1);
    const Ref<FloatingJoystick> joystick = LevelStart::instance->joystick;
    EXPECT_TRUE(joystick->blockInput);
    EXPECT_TRUE(CameraController2::instance->proposalPlacement);
    // With the half second below, this pins the offer's opening to between 2.5 and 3 seconds after
    // the level's start.
    Play(2.5f);
    EXPECT_FALSE(Showing()) << "the agent looks round the room first";
    Play(0.5f);
    ASSERT_TRUE(Showing());
    ASSERT_TRUE(TakeFirstCard());
    // As long as the contract's offer gets to close by itself in the next test; the shop room must
    // still be waiting after it.
    Play(6);
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 1) << "a shop offers adverts after the free take: it waits";
    EXPECT_EQ(Prefs::GetInt(LevelManager::proposalCountKey), 1) << "the take counts the offer";
    Screen()->OnCloseButton();
    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 2);
    EXPECT_FALSE(Showing());
}

TEST_F(OfferScreens, TheContractsOfferFollowsTheMainMenusTapAndPlayBeginsWhenItCloses) {
    Open(1, 0);
    UIConnector::GetMainMenu()->OnTap();
    ASSERT_TRUE(Showing());
    EXPECT_FALSE(LevelStart::instance->GameStarted());
    ASSERT_TRUE(TakeFirstCard());
    // Without adverts to pay for more, the screen closes itself once the card has reached the agent.
    EXPECT_TRUE(PlayUntil([] { return LevelStart::instance->GameStarted(); }, 6));
    EXPECT_EQ(Prefs::GetInt(LevelManager::proposalCountKey), 1);
    // The value that TakeTheOffer saves, here written by the game itself: the offer was taken at
    // level 0.
    EXPECT_EQ(Prefs::GetInt(LevelManager::proposalLevelKey), 0);
    // Play may begin before the screen has quite gone, so its absence is checked half a second
    // later.
    Play(0.5f);
    EXPECT_FALSE(Showing());
}

TEST_F(GameModes, ABossLevelIsWonOnlyWhileTheAgentStands) {
    Open(2, 1);
    ASSERT_EQ(GameModeController::instance->GetActiveModeType(), GameModeType::Boss);
    EXPECT_TRUE(LevelStart::instance->GameStarted());
    GameConnector::PlayerStats()->Death(Vec3(0, 0, 1), false);
    Step(2);
    GameModeController::instance->WinLevel();
    EXPECT_FALSE(LevelEndFunctions::instance->GameplayEnded()) << "a boss that falls after the agent wins nothing";
    // Open saved level 1, and the agent's death has put the contract back to its first level.
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey), 0);

    // The loss has changed the saved level, so the winning half sets both numbers again and starts
    // from a fresh room.
    Open(2, 1);
    GameModeController::instance->WinLevel();
    EXPECT_TRUE(LevelEndFunctions::instance->GameplayEnded());
    // The saved contract moves on at the win itself, while the running LevelManager stays at 2, as
    // the last check shows.
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentPackKey), 3) << "the contract's last level is won";
    Step();
    EXPECT_TRUE(UIConnector::GetBossRewardScreen()->GetObject().IsActive()) << "the boss's reward comes first";
    EXPECT_EQ(LevelManager::instance->CurrentPack(), 2) << "and the next level waits for the contract's screens";
}

/// The controller on its own, with a shop's rules only.
class ModeController : public EngineTest {
protected:
    ModeController() {
        RegisterGame(Use<ClassRegistry>());
        LoadScene("- {name: Modes, GameModeController: {gameModes: [GameModeShop: {gameModeType: Shop}]}}");
        modes = Get<GameModeController>("Modes");
    }

    Ref<GameModeController> modes;
};

TEST_F(ModeController, AModeThatTheLevelLacksAndAMissingActiveModeFailPlainly) {
    Step();
    // With no mode active, starting and winning have to pass quietly; an exception here would fail
    // the test. Only the lookups below are meant to throw.
    modes->StartLevel();
    modes->WinLevel();
    EXPECT_EQ(modes->GetMode(GameModeType::Shop).GetGameModeType(), GameModeType::Shop);
    try {
        modes->GetMode(GameModeType::GemRush);
        ADD_FAILURE() << "no gem rush here";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "No such type (GemRush) at gameModes");
    }
    try {
        modes->GetActiveModeType();
        ADD_FAILURE() << "nothing is active yet";
    } catch (const std::logic_error& error) {
        // std::out_of_range is a std::logic_error too, so this handler would also catch the error
        // of a failed GetMode. The message tells the two apart.
        EXPECT_STREQ(error.what(), "No active currently");
    }
}

} // namespace
} // namespace topfloor
