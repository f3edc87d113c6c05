#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/fields/Fields.h"

namespace topfloor {

class ItemsCollection;
class PlayerItem;

/// When the boss reward's price jumps: at each listed boss count, and every `AutoCheatUpPeriod` counts after the
/// last of them.
struct CheatUpInfo {
    static void Describe(Fields<CheatUpInfo>& fields);

    std::vector<int> LevesToCheatUp;
    int AutoCheatUpPeriod = 1;
};

/// The pair offered after a boss: one item for soft currency, one for a rewarded advert. Either may be none once
/// the catalogue is all unlocked.
class BossRewardItemInfo {
public:
    BossRewardItemInfo(Ref<PlayerItem> itemForMoney, Ref<PlayerItem> itemForRewarded)
        : itemForMoney(std::move(itemForMoney)), itemForRewarded(std::move(itemForRewarded)) {}

    const Ref<PlayerItem>& ItemForMoney() const { return itemForMoney; }
    const Ref<PlayerItem>& ItemForRewardedVideo() const { return itemForRewarded; }

private:
    Ref<PlayerItem> itemForMoney;
    Ref<PlayerItem> itemForRewarded;
};

/// The ids already offered for money, in the order they were offered. Stored as {"rewarditems": ["id", ...]}.
class BossRewardData {
public:
    const std::vector<std::string>& RewardItems() const { return rewarditems; }
    void Add(std::string id) { rewarditems.push_back(std::move(id)); }

    std::string ToJson() const;
    /// Reads the stored form; a text that is empty or does not fit answers an empty record.
    static BossRewardData FromJson(std::string_view text, bool* read = nullptr);

private:
    std::vector<std::string> rewarditems;
};

/// Picks the boss reward's pair among the items not unlocked yet, and prices the item for money from the balance.
class BossRewardCalculator {
public:
    static constexpr std::string_view PREF_CheatCounter = "CheatCounter";

    /// Sorts the cheat-up counts. Throws std::invalid_argument for an empty list or a period below 1.
    BossRewardCalculator(Ref<ItemsCollection> itemsCollection, CheatUpInfo cheatUpInfo);

    /// The boss count that the cheat-ups go by; 1 before anything set it.
    int CheatCounter() const;
    /// Stores the count and writes it to disk.
    void SetCheatCounter(int count);

    /// The advert item is a locked weapon when there is one; the money item is another locked item that was not
    /// offered before.
    BossRewardItemInfo GetBossRewardItemInfo(const std::vector<Ref<PlayerItem>>& itemsExcluded) const;
    /// The price of the money item for a player who holds `totalMoney`.
    int GetRewardItemCost(int totalMoney) const;
    /// Whether the present boss count raises the price.
    bool NeedCheatUp() const;

    static int RoundDownToHundreds(int numberToRound);
    static int CheatCostUp(int playerMoney);
    static int CheatCostDown(int playerMoney);

    const CheatUpInfo& Info() const { return cheatUpInfo; }

private:
    Ref<ItemsCollection> itemsCollection;
    CheatUpInfo cheatUpInfo;
};

} // namespace topfloor
