/*
 * Runs the boss reward calculator once over a picker filled from the test catalogue and judges it
 * by what it logs. A listener on Log::EventEntry keeps the messages that begin with "total money",
 * and the test reads the balance, the money item and the video item out of their text. The wording
 * of those messages is therefore part of what is checked.
 */
#include <array>
#include <set>

#include "economy/BossReward.h"
#include "economy/ItemsFixture.h"
#include "ui/debug/BossRewardCalculatorTest.h"

namespace topfloor {
namespace {

/// The developer's run of boss rewards over the small catalogue, whose locked items are the rifle, a perk, the
/// armour and the money bag.
class BossRewardLog : public ItemsFixture {};

TEST_F(BossRewardLog, FifteenDrawsAreLoggedWithTheirPricesAndEachMoneyItemIsNotOfferedAgain) {
    const Ref<BossReward> picker = Spawn<BossReward>([this](BossReward& reward) {
        reward.itemsCollection = catalogue;
        reward.cheatUpInfo = {.LevesToCheatUp = {1, 3, 5}, .AutoCheatUpPeriod = 3};
        reward.FirstRewardForMoney = catalogue->GetItemById("weapon_pistol");
        reward.FirstRewardForRewardVideo = catalogue->GetItemById("scope");
    });
    std::vector<std::string> lines;
    const Callback<const LogEntry&> listener{unbound, [&lines](const LogEntry& entry) {
                                                 if (entry.message.starts_with("total money")) {
                                                     lines.push_back(entry.message);
                                                 }
                                             }};
    Log::EventEntry += listener;
    Spawn<BossRewardCalculatorTest>([&picker](BossRewardCalculatorTest& test) { test.bossWrapper = picker; });
    Step();
    // The listener writes into the local vector by reference, so it has to leave the event before
    // the test returns.
    Log::EventEntry -= listener;

    ASSERT_EQ(lines.size(), 15u);
    constexpr std::array<int, 5> balances{56, 127, 999, 1250, 9999};
    std::set<std::string> moneyItems;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const std::string total = "total money: " + std::to_string(balances[i % 5]) + " money item: ";
        ASSERT_TRUE(lines[i].starts_with(total));
        // In the first line the prefix takes 28 characters and " cost: " starts at 41, which
        // leaves the 13 of weapon_pistol.
        const std::string item = lines[i].substr(total.size(), lines[i].find(" cost: ") - total.size());
        // An empty name means nothing was offered for money; it may repeat, so it stays out of the
        // set.
        if (!item.empty()) {
            EXPECT_TRUE(moneyItems.insert(item).second) << "offered for money before";
        }
    }
    EXPECT_TRUE(lines[0].starts_with("total money: 56 money item: weapon_pistol cost: "));
    EXPECT_TRUE(lines[0].ends_with(", video: scope"));
    EXPECT_THAT(lines.back(), testing::HasSubstr("money item:  cost: ")) << "the locked items ran out";
}

} // namespace
} // namespace topfloor
