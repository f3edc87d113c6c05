#include "ui/debug/BossRewardCalculatorTest.h"

#include <array>

#include "economy/BossReward.h"
#include "economy/PlayerItem.h"
#include "engine/core/Log.h"

namespace topfloor {
namespace {

constexpr int draws = 15;
/// The balances that the draws are priced for, in turn.
constexpr std::array<int, 5> balances{56, 127, 999, 1250, 9999};

std::string IdOf(const Ref<PlayerItem>& item) {
    return item ? item->id : std::string();
}

} // namespace

void BossRewardCalculatorTest::Describe(Fields<BossRewardCalculatorTest>& fields) {
    fields.Add("bossWrapper", &BossRewardCalculatorTest::bossWrapper);
}

void BossRewardCalculatorTest::Start() {
    // A cheat-up plan as the picker might be tuned; the draws below go by the wrapper's own.
    [[maybe_unused]] const CheatUpInfo cheatUp{.LevesToCheatUp = {1, 3, 5}, .AutoCheatUpPeriod = 3};
    if (!bossWrapper) return;
    if (!bossWrapper->RewardCalculator()) bossWrapper->Init();
    for (int i = 0; i < draws; ++i) {
        const BossRewardItemInfo rewards = bossWrapper->GetRewards();
        const int total = balances[static_cast<std::size_t>(i) % balances.size()];
        const int cost = bossWrapper->RewardCalculator()->GetRewardItemCost(total);
        bossWrapper->SetItemForMoneyShowed(rewards.ItemForMoney());
        Log::Info("total money: {0} money item: {1} cost: {2}, video: {3}", total, IdOf(rewards.ItemForMoney()), cost,
                  IdOf(rewards.ItemForRewardedVideo()));
    }
}

} // namespace topfloor
