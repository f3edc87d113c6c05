#pragma once

#include <optional>
#include <string_view>

#include "economy/BossRewardCalculator.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class UICurrencyNode2;

/// The boss reward's picker on a scene: the first pair as authored, every later one drawn by the calculator among the
/// items not yet offered for money, and priced from the counter's balance.
class BossReward : public Behaviour {
public:
    static void Describe(Fields<BossReward>& fields);

    static constexpr std::string_view PREF_BossReward = "BossReward";

    /// Makes the calculator; the other operations need it.
    void Init();

    int CheatCounter() const { return rewardCalculator->CheatCounter(); }
    void SetCheatCounter(int count) { rewardCalculator->SetCheatCounter(count); }

    /// The authored first pair until something was offered for money; after that a drawn pair that leaves out what
    /// was offered before.
    BossRewardItemInfo GetRewards() const;
    /// Remembers that `item` was offered for money, so that it is not offered again.
    void SetItemForMoneyShowed(const Ref<PlayerItem>& item);
    int GetItemPrice(int totalMoney) const;
    /// The price for the balance of `currencySource`.
    int GetItemPrice() const;

    const std::optional<BossRewardCalculator>& RewardCalculator() const { return rewardCalculator; }

    Ref<ItemsCollection> itemsCollection;
    Ref<UICurrencyNode2> currencySource;
    CheatUpInfo cheatUpInfo;
    Ref<PlayerItem> FirstRewardForMoney;
    Ref<PlayerItem> FirstRewardForRewardVideo;

private:
    std::optional<BossRewardCalculator> rewardCalculator;
};

} // namespace topfloor
