/*
 * Checks when a level waits behind the main menu instead of starting at once. The first level of a
 * cycle contract waits until the contract's offer is saved as taken, and a tap on the menu then
 * opens that offer with play still held back.
 */
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "flow/levels/SmallCampaign.h"
#include "ui/hud/UIConnector.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {
namespace {

using LevelStartMenu = SmallCampaign;

TEST_F(LevelStartMenu, ShowsBeforeAContractsFirstLevelWhileItsOfferIsDue) {
    struct Case {
        int pack, level;
        int offerTakenAt;
        bool menu;
    };
    const Case cases[] = {
        {0, 0, -1, false}, // the tutorial starts at once
        {1, 0, -1, true},  // a fresh contract
        {1, 0, 0, false},  // its offer was taken: the contract was restarted after a loss
        {2, 1, -1, false}, // not the first level
    };
    for (const Case& c : cases) {
        // A negative offerTakenAt stands for no saved offer at all. The key has to be deleted, not
        // just left alone, because the cases share Prefs: the 0 saved by the third would still be
        // there for the fourth.
        if (c.offerTakenAt < 0) {
            Prefs::DeleteKey(LevelManager::proposalLevelKey);
        } else {
            Prefs::SetInt(LevelManager::proposalLevelKey, c.offerTakenAt);
        }
        Open(c.pack, c.level);
        EXPECT_EQ(UIConnector::GetMainMenu()->GetObject().IsActive(), c.menu) << c.pack << "/" << c.level;
        EXPECT_EQ(LevelStart::instance->GameStarted(), !c.menu) << c.pack << "/" << c.level;
    }
}

TEST_F(LevelStartMenu, ATapStartsTheLevelWithTheContractsOffer) {
    Open(1, 0);
    ASSERT_FALSE(LevelStart::instance->GameStarted());
    UIConnector::GetMainMenu()->OnTap();
    EXPECT_TRUE(UIConnector::GetProposalScreen()->GetObject().IsActive());
    EXPECT_FALSE(LevelStart::instance->GameStarted()) << "play follows the offer";
}

} // namespace
} // namespace topfloor
