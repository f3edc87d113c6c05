/*
 * Checks how a linear contract number becomes a contract, a location and a reward, and how the
 * level manager saves, advances and repairs the player's place. The fixture writes a small
 * campaign as content, and the tests either ask its flow directly or wake a manager on it. The
 * manager takes its place from the saved settings as it wakes, so these must be written before
 * Wake. From then on the place in memory and the saved one can differ, and the tests check them
 * apart.
 */
#include <limits>

#include <fmt/format.h>

#include "economy/RemoteConfigInitter.h"
#include "engine/content/AssetLibrary.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "flow/locations/LocationSettings.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// One tutorial contract, then a cycle of location A with three contracts and B with two, shown five in a row per
/// location after the first pass. Every contract has two levels, but A1's second is a shop.
class Campaign : public EngineTest {
protected:
    Campaign() {
        Register<LevelManager, LevelsFlow, LevelPack, LocationSettings>();
        std::string packs;
        for (const char* name : {"T0", "A0", "A1", "A2", "B0", "B1"}) {
            // The shop is A1's last level, so the same contract serves to test both the level type
            // and the step to the next contract.
            const std::string second =
                std::string(name) == "A1" ? "{scene: levels/range, overrideLevelType: Shop}" : "{scene: levels/range}";
            packs += fmt::format("{}: {{LevelPack: {{levelsQueue: [{{scene: levels/range}}, {}]}}}}\n", name, second);
        }
        Write("assets/campaign.yaml", packs + R"(
Tower: {LocationSettings: {}}
Harbour: {LocationSettings: {}}
School: {LocationSettings: {}}
Flow:
  LevelsFlow:
    tutorLocationPack: {location: campaign/School, levels: [campaign/T0]}
    cycleLocationPacks:
      - {location: campaign/Tower, levels: [campaign/A0, campaign/A1, campaign/A2]}
      - {location: campaign/Harbour, levels: [campaign/B0, campaign/B1]}
    lateLocationCycle: 5
    contractsRewardProgression: [50, 60]
)");
    }

    // Loads a fresh scene at each call, so a test can change the saved place or a remote setting
    // and wake a new manager on it.
    Ref<LevelManager> Wake() {
        LoadScene("- {name: Levels, LevelManager: {levelsFlows: [campaign/Flow]}}");
        return Get<LevelManager>("Levels");
    }
    static Ref<LevelsFlow> Flow() { return LoadAsset<LevelsFlow>("campaign/Flow"); }
};

// From 1 on, the contract is the one at (linear - 1) modulo 5 in the order A0, A1, A2, B0, B1. The
// location follows the contract only up to 5; from 6 on it changes every five contracts. For 15,
// 14 modulo 5 is 4, which gives B1, and it lies in the second run of five, 11 to 15, so location
// 2. For 10 the contract is B1 too, but the first run shows it in location 1.
TEST_F(Campaign, ContractsRunThroughTheCycleAndLaterPassesShareLocationsInRuns) {
    struct Case {
        int linear;
        const char* pack;
        int location;
    };
    // Location 0 is the tutorial, 1 is A and 2 is B.
    const Case cases[] = {{0, "T0", 0}, {1, "A0", 1},  {3, "A2", 1},  {4, "B0", 2},  {5, "B1", 2},  {6, "A0", 1},
                          {7, "A1", 1}, {10, "B1", 1}, {11, "A0", 2}, {15, "B1", 2}, {16, "A0", 1}, {20, "B1", 1}};
    for (const Case& c : cases) {
        int location = -1;
        Ref<LevelPack> pack;
        Flow()->GetPackAndLocation(c.linear, pack, location);
        EXPECT_EQ(pack, LoadAsset<LevelPack>(std::string("campaign/") + c.pack).Get()) << c.linear;
        EXPECT_EQ(location, c.location) << c.linear;
    }
}

TEST_F(Campaign, AdvancingSavesTheNextLevelAndTheLastOfAContractMovesOnAndEndsItsOffer) {
    // Contract 2 is A1, as the tutorial is 0, and level 1 is its shop.
    Prefs::SetInt(LevelManager::currentPackKey, 2);
    Prefs::SetInt(LevelManager::currentLevelKey, 1);
    Prefs::SetInt(LevelManager::proposalLevelKey, 0);
    const Ref<LevelManager> levels = Wake();
    EXPECT_EQ(levels->GetGameModeType(), GameModeType::Shop);
    EXPECT_TRUE(levels->IsShop());
    // Two levels of T0, two of A0, and index 1 within A1.
    EXPECT_EQ(levels->GetLevelN(), 2 + 2 + 1);
    EXPECT_FALSE(levels->IsTutorial());

    // Level 1 is A1's last, so the save moves to contract 3, level 0, while the manager in memory
    // still describes the level just played.
    levels->SaveIncrementedLevel();
    EXPECT_EQ(levels->CurrentPack(), 2) << "memory stays on the level being won";
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentPackKey), 3);
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey), 0);
    EXPECT_FALSE(Prefs::HasKey(LevelManager::proposalLevelKey)) << "the contract's offer goes with it";

    // Now memory moves too: first over the contract's end to A2, then to A2's second level, which
    // is no shop.
    levels->IncrementCurrentLevel();
    EXPECT_EQ(levels->CurrentPack(), 3);
    EXPECT_EQ(levels->CurrentLevel(), 0);
    levels->IncrementCurrentLevel();
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_EQ(levels->GetGameModeType(), GameModeType::Default);
}

TEST_F(Campaign, TheDevelopersJumpsStepByLevelOrContractAndStopAtTheVeryStart) {
    struct Case {
        int pack, level;
        void (LevelManager::*jump)();
        int savedPack, savedLevel;
    };
    // From the start of contract 2 a step back lands on the last level of contract 1, not on its
    // first. The step to the next contract goes from level 0 straight to contract 3 and skips the
    // shop.
    const Case cases[] = {
        {0, 0, &LevelManager::DebugPreviousLevel, 0, 0}, {2, 0, &LevelManager::DebugPreviousLevel, 1, 1},
        {2, 1, &LevelManager::DebugPreviousLevel, 2, 0}, {2, 1, &LevelManager::DebugNextLevel, 3, 0},
        {2, 0, &LevelManager::DebugNextLevel, 2, 1},     {2, 0, &LevelManager::DebugNextContract, 3, 0}};
    for (const Case& c : cases) {
        Prefs::SetInt(LevelManager::currentPackKey, c.pack);
        Prefs::SetInt(LevelManager::currentLevelKey, c.level);
        const Ref<LevelManager> levels = Wake();
        ((*levels).*c.jump)();
        // The jumps are judged by what they save, since that is what the next manager to wake
        // starts from.
        EXPECT_EQ(Prefs::GetInt(LevelManager::currentPackKey), c.savedPack) << c.pack << "/" << c.level;
        EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey), c.savedLevel) << c.pack << "/" << c.level;
    }
}

TEST_F(Campaign, ADamagedSavedPlaceIsPlayedFromTheNearestContractsStart) {
    struct Case {
        int pack, level;
        int playedPack, playedLevel;
    };
    // The campaign's rounds go on and on, but a contract past the furthest that they reach is damage, as a negative one
    // is, and counting the levels before it took the game seconds.
    const Case cases[] = {{-1, 1, 0, 0},
                          {2, 5, 2, 0},
                          {2, -3, 2, 0},
                          {LevelsFlow::lastPack, 1, LevelsFlow::lastPack, 1},
                          {LevelsFlow::lastPack + 1, 1, 0, 0},
                          {std::numeric_limits<int>::max(), 0, 0, 0}};
    // A bad level keeps its contract and only goes back to level 0; a bad contract loses its level
    // as well, so {-1, 1} starts at 0, 0 although the tutorial has a level 1. The furthest
    // contract, lastPack, is still valid.
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("contract {}, level {}", c.pack, c.level));
        Prefs::SetInt(LevelManager::currentPackKey, c.pack);
        Prefs::SetInt(LevelManager::currentLevelKey, c.level);
        const Ref<LevelManager> levels = Wake();
        EXPECT_EQ(levels->CurrentPack(), c.playedPack);
        EXPECT_EQ(levels->CurrentLevel(), c.playedLevel);
        // The count of levels before lastPack is the largest there can be; a sum that overflowed
        // into the negative would fail here.
        EXPECT_GE(levels->GetLevelN(), c.playedLevel);
        // A repaired place gives exactly one warning and a valid one none. The warnings are taken
        // in every pass, so they do not add up over the cases.
        EXPECT_EQ(TakeWarnings().size(), c.pack == c.playedPack && c.level == c.playedLevel ? 0u : 1u);
    }
}

TEST_F(Campaign, TheContractsOfferIsDueUntilCompletedAtOrAfterTheCurrentLevel) {
    const Ref<LevelManager> levels = Wake();
    int lvl = 0, n = 0;
    // Both results come back through the references: the level of the saved offer, -1 for none,
    // and how often it was saved.
    LevelManager::GetProposal(lvl, n);
    EXPECT_EQ(lvl, -1);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(LevelManager::isProposalUnique());
    LevelManager::SaveProposal();
    // Saving the same offer again raises its count to 2 and leaves its level at 0.
    LevelManager::SaveProposal();
    LevelManager::GetProposal(lvl, n);
    EXPECT_EQ(lvl, 0);
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(LevelManager::isProposalUnique());
    // The offer was saved at level 0, so once the player is on level 1 it no longer counts and a
    // new one is due.
    levels->SetCurrentLevel(1);
    EXPECT_TRUE(LevelManager::isProposalUnique());
    LevelManager::ClearProposals();
    LevelManager::GetProposal(lvl, n);
    EXPECT_EQ(lvl, -1);
}

TEST_F(Campaign, ALocationsContractsAreTheRunThatShowsIt) {
    struct Case {
        int linear;
        std::vector<const char*> packs;
        int currentIndex;
        const char* next;
    };
    // The index is the contract's place within its run: linear 8 is the third of 6 to 10, so index
    // 2. After linear 5 the next location is the tower, because the late cycle begins there with
    // 6.
    const Case cases[] = {
        {0, {"T0"}, 0, "Tower"},
        {2, {"A0", "A1", "A2"}, 1, "Harbour"},
        {5, {"B0", "B1"}, 1, "Tower"},
        // The late cycle: linear packs 6 to 10 are all shown in the tower, whatever their contract.
        {8, {"A0", "A1", "A2", "B0", "B1"}, 2, "Harbour"},
    };
    for (const Case& c : cases) {
        std::vector<Ref<LevelPack>> packs;
        int currentIndex = -1;
        Flow()->GetAllPacksForCurrentLocation(c.linear, packs, currentIndex);
        std::vector<Ref<LevelPack>> expected;
        for (const char* name : c.packs) expected.push_back(LoadAsset<LevelPack>(std::string("campaign/") + name));
        EXPECT_EQ(packs, expected) << c.linear;
        EXPECT_EQ(currentIndex, c.currentIndex) << c.linear;
        EXPECT_EQ(Flow()->GetNextLocationSettings(c.linear).Get(),
                  LoadAsset<LocationSettings>(std::string("campaign/") + c.next).Get())
            << c.linear;
    }
}

TEST_F(Campaign, TheRemoteRewardTableReplacesTheBuiltInOneUnlessItIsFaulty) {
    struct Case {
        const char* remote;
        int contract;
        int reward;
        std::size_t warnings;
    };
    // A contract past the end of the table gets its last reward: 9 gives 60 and 7 gives 350. One
    // bad entry discards the whole remote table, so "100,,300" pays the built-in 50 even for
    // contract 0, whose own entry can be read. Spaces after a comma are accepted.
    for (const Case c : {Case{"", 0, 50, 0}, Case{"", 9, 60, 0}, Case{"100,200,350", 7, 350, 0},
                         Case{"100, 200", 0, 100, 0}, Case{"100,lots", 1, 60, 1}, Case{"100,,300", 0, 50, 1}}) {
        // Each case starts the engine anew, so the classes have to be registered again; the
        // setting must be in place before the manager wakes.
        Restart();
        Register<LevelManager, LevelsFlow, LevelPack, LocationSettings>();
        RemoteConfigInitter::contractRewardCosts = c.remote;
        EXPECT_EQ(Wake()->GetContractReward(c.contract), c.reward) << c.remote;
        EXPECT_EQ(TakeWarnings().size(), c.warnings) << c.remote;
    }
    // The setting is static and outlives this test, so it is emptied for those that follow.
    RemoteConfigInitter::contractRewardCosts.clear();
}

TEST_F(Campaign, ARemoteCampaignOutsideTheListPlaysTheFirst) {
    // The list holds one campaign, so index 3 is outside it. The index is static, hence put back
    // right after the manager has read it and before any check.
    RemoteConfigInitter::levelsFlowIndex = 3;
    const Ref<LevelManager> levels = Wake();
    RemoteConfigInitter::levelsFlowIndex = 0;
    EXPECT_EQ(levels->GetLevelsFlow(), Flow());
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(Campaign, BossesTakeTheirNicknamesInTurn) {
    EXPECT_EQ(LevelManager::GetBossName(0), "墨西哥卷饼");
    EXPECT_EQ(LevelManager::GetBossName(15), "唐卡隆");
}

TEST_F(Campaign, AFlowWithoutContractsIsAContentError) {
    Write("assets/empty.yaml", "LevelsFlow: {tutorLocationPack: {levels: []}}");
    EXPECT_THROW(LoadAsset<LevelsFlow>("empty"), std::exception);
    // Takes the errors that the failed load may have logged, since here they are expected.
    TakeErrors();
}

} // namespace
} // namespace topfloor
