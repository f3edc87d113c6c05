#include <fstream>

#include "combat/player/PlayerStatsHandler.h"
#include "economy/PlayerInventory.h"
#include "economy/RemoteConfigInitter.h"
#include "flow/levels/AdaptiveDifficultyCalculator.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/SmallCampaign.h"

namespace topfloor {
namespace {

/// The small campaign with the adaptive difficulty counting from its first contract on (linear level 3), over a
/// window of two won levels, as the shipped level tunes it: limits of 10% and 50% of full health, or 5% and 30% after
/// a level that ended below 30%.
class AdaptiveDifficulty : public SmallCampaign {
protected:
    explicit AdaptiveDifficulty(
        std::string_view settings = R"({"adaptive_start_level": 3, "adaptive_avg_per_level": 2})")
        : SmallCampaign(settings) {}

    static Ref<AdaptiveDifficultyCalculator> Calculator() {
        return FindComponents<AdaptiveDifficultyCalculator>().front();
    }

    /// Plays a level of the contract at full health, loses `loss` of it and wins it.
    void WinLosing(float loss, int level = 0) {
        Prefs::SetFloat(PlayerInventory::PREF_HEALTH, 10);
        TakeTheOffer();
        Open(1, level);
        if (loss > 0) GameConnector::PlayerStats()->GetHitIndirect(loss);
        Step();
        LevelEndFunctions::instance->GameplayEnds();
    }

    /// Opens a level of the contract and sets the difficulty row.
    void StartAt(int row) {
        TakeTheOffer();
        Open(1, 0);
        Calculator()->difficulty.SetValue(row);
        Calculator()->levelCycle.SetValue(0);
        Calculator()->avgDeltaHealth.SetValue(0);
    }

    static int Row() { return Calculator()->difficulty.Value(); }
};

TEST_F(AdaptiveDifficulty, AWindowOfWonLevelsMovesTheRowByTheHealthItCost) {
    struct Case {
        const char* what;
        int row;
        float lossA, lossB;
        int expected;
    };
    const Case cases[] = {
        {"nearly unhurt: 0.5 a level lost, under 1", 5, 0, 1, 6},
        {"badly hurt: 5.5 a level, over 5", 5, 6, 5, 4},
        {"in between: 2.5 a level", 5, 2, 3, 5},
        {"the last level ended under 3: 3.75 a level, over the low limit of 3, costs two rows", 5, 0, 7.5f, 3},
        {"a step above the top row lands on 9", 11, 0, 0, 9},
        {"the row never goes below 0", 0, 6, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAt(c.row);
        WinLosing(c.lossA);
        EXPECT_EQ(Row(), c.row) << "a window of two needs two levels";
        EXPECT_EQ(Calculator()->levelCycle.Value(), 1);
        WinLosing(c.lossB);
        EXPECT_EQ(Row(), c.expected);
        EXPECT_EQ(Calculator()->levelCycle.Value(), 0) << "a full window starts again";
        EXPECT_FLOAT_EQ(Calculator()->avgDeltaHealth.Value(), 0);
    }
}

TEST_F(AdaptiveDifficulty, ADeathEmptiesTheWindowAndLowersTheRowWhileAShopRoomIsNotCounted) {
    StartAt(5);
    WinLosing(0);
    ASSERT_EQ(Calculator()->levelCycle.Value(), 1);
    GameConnector::PlayerStats()->Death(Vec3(0, 0, 1), false);
    ASSERT_TRUE(PlayUntil([] { return Calculator()->levelCycle.Value() == 0; }, 1));
    EXPECT_EQ(Row(), 4);
    EXPECT_FLOAT_EQ(Calculator()->avgDeltaHealth.Value(), 0);

    StartAt(5);
    WinLosing(0);
    // The contract's second level is a supply room: won without a fight, it says nothing of the player.
    Prefs::SetInt(LevelManager::currentLevelKey, 1);
    Reopen();
    LevelEndFunctions::instance->GameplayEnds();
    EXPECT_EQ(Calculator()->levelCycle.Value(), 1);
    EXPECT_EQ(Row(), 5);
}

/// The remote settings, the level opened, and whether the rule then counts and over how many levels.
struct RemoteCase {
    const char* settings;
    int pack, level;
    bool disabled;
    int window;
};

class AdaptiveDifficultyRemote : public AdaptiveDifficulty, public testing::WithParamInterface<RemoteCase> {
protected:
    AdaptiveDifficultyRemote() : AdaptiveDifficulty(GetParam().settings) {}
};

TEST_P(AdaptiveDifficultyRemote, TheRemoteConfigurationSetsWhereItStartsAndAWindowBelowOneTakesTheDefault) {
    const RemoteCase& c = GetParam();
    TakeTheOffer();
    Open(c.pack, c.level);
    EXPECT_EQ(Calculator()->Disabled(), c.disabled);
    EXPECT_EQ(Calculator()->levelsPerAverage, c.window);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdaptiveDifficultyRemote,
    testing::Values(RemoteCase{R"({"adaptive_start_level": 4})", 1, 0, true, 2},
                    RemoteCase{R"({"adaptive_start_level": 3})", 1, 0, false, 2},
                    RemoteCase{R"({"adaptive_start_level": -1})", 2, 1, true, 2},
                    RemoteCase{R"({"adaptive_start_level": 3, "adaptive_avg_per_level": 3})", 1, 0, false, 3},
                    RemoteCase{R"({"adaptive_start_level": 3, "adaptive_avg_per_level": 0})", 1, 0, false, 2},
                    RemoteCase{R"({"adaptive_start_level": 3, "adaptive_avg_per_level": -4})", 1, 0, false, 2}));

} // namespace
} // namespace topfloor
