/*
 * Checks how the tutorial pack ends on its last level, where the cabin holds its rise until the
 * screens are done. Going inside saves the progress and starts the chain: the rate-us screen
 * unless it was shown before, then the tutorial's end screen, whose Continue releases the cabin.
 */
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/SmallCampaign.h"
#include "ui/hud/UIConnector.h"
#include "ui/menus/UIBossKillScreen.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/menus/UIRateUsScreen.h"

namespace topfloor {
namespace {

using TutorialsLastLevel = SmallCampaign;

TEST_F(TutorialsLastLevel, RateUsThenTheTutorialsEndThenTheCabinRisesAndTheFirstContractBegins) {
    Open(0, 2);
    const Ref<LevelEndNode> exit = LevelEndNode::instance;
    int rises = 0;
    exit->eventRise += {exit, [&rises] { ++rises; }};
    exit->GoInside();
    EXPECT_TRUE(exit->ManualRise) << "the cabin waits";
    // The next pack is stored before the screens appear, so the progress doesn't hang on the
    // player finishing them.
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentPackKey), 1) << "saved at once";
    // The two plays bracket a delay of about a second: hidden at 0.9 s, shown by 1.1 s.
    Play(0.9f);
    EXPECT_FALSE(UIConnector::GetRateUs()->GetObject().IsActive());
    Play(0.2f);
    ASSERT_TRUE(UIConnector::GetRateUs()->GetObject().IsActive());
    EXPECT_TRUE(UIRateUsScreen::IsRateShown());

    UIConnector::GetRateUs()->Fade();
    ASSERT_TRUE(PlayUntil([] { return UIConnector::GetTutorScreen()->GetObject().IsActive(); }, 1));
    // Fading the rate-us screen must not release the cabin; that waits for Continue.
    EXPECT_EQ(rises, 0);
    UIConnector::GetTutorScreen()->Continue();
    EXPECT_EQ(rises, 1);

    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(LevelManager::instance->CurrentPack(), 1);
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 0);
    EXPECT_TRUE(UIConnector::GetMainMenu()->GetObject().IsActive()) << "the first contract opens on its main menu";
}

TEST_F(TutorialsLastLevel, ARateUsSeenBeforeIsNotShownAgain) {
    // Set before the level ends, since the choice to skip the screen depends on it.
    UIRateUsScreen::SetRateShown(true);
    Open(0, 2);
    LevelEndNode::instance->GoInside();
    ASSERT_TRUE(PlayUntil([] { return UIConnector::GetTutorScreen()->GetObject().IsActive(); }, 1.5f));
    EXPECT_FALSE(UIConnector::GetRateUs()->GetObject().IsActive());
}

TEST_F(TutorialsLastLevel, AnEarlierTutorialLevelEndsAsAnyOther) {
    Open(0, 1);
    LevelEndNode::instance->GoInside();
    // With no manual rise the next scene loads without a Continue.
    EXPECT_FALSE(LevelEndNode::instance->ManualRise);
    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 2);
    EXPECT_FALSE(UIConnector::GetRateUs()->GetObject().IsActive());
}

} // namespace
} // namespace topfloor
