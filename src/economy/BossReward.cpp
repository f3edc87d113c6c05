/*
 * Decides which two items follow a boss and what the money one costs, keeping the ids offered for
 * money in Prefs. Init has to run before a drawn pair or a price is asked for, as both dereference
 * the calculator. GetRewards leaves the record as it is; SetItemForMoneyShowed extends it, so
 * repeated calls in between may draw different pairs.
 */
#include "economy/BossReward.h"

#include <algorithm>

#include "economy/ItemsCollection.h"
#include "economy/PlayerItem.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "ui/hud/UICurrencyNode2.h"

namespace topfloor {

void BossReward::Describe(Fields<BossReward>& fields) {
    fields.Add("itemsCollection", &BossReward::itemsCollection);
    fields.Add("currencySource", &BossReward::currencySource);
    fields.Add("cheatUpInfo", &BossReward::cheatUpInfo);
    fields.Add("FirstRewardForMoney", &BossReward::FirstRewardForMoney);
    fields.Add("FirstRewardForRewardVideo", &BossReward::FirstRewardForRewardVideo);
}

void BossReward::Init() {
    rewardCalculator.emplace(itemsCollection, cheatUpInfo);
}

BossRewardItemInfo BossReward::GetRewards() const {
    bool read = false;
    const BossRewardData record = BossRewardData::FromJson(Prefs::GetString(PREF_BossReward, ""), &read);
    if (!read) return {FirstRewardForMoney, FirstRewardForRewardVideo};
    const auto& ids = record.RewardItems();
    std::vector<Ref<PlayerItem>> excluded;
    // Stored ids are matched against the catalogue, so one that is no longer there drops out. The
    // exclusion binds the money item; the advert item may be one offered before.
    for (const Ref<PlayerItem>& item : itemsCollection->GetAllItems()) {
        if (item && std::find(ids.begin(), ids.end(), item->id) != ids.end()) excluded.push_back(item);
    }
    return rewardCalculator->GetBossRewardItemInfo(excluded);
}

void BossReward::SetItemForMoneyShowed(const Ref<PlayerItem>& item) {
    if (!item) {
        Log::Warning("money item is null");
        return;
    }
    // A record that cannot be read comes back empty, and the write below then replaces it with
    // this one id.
    BossRewardData record = BossRewardData::FromJson(Prefs::GetString(PREF_BossReward, ""));
    const auto& ids = record.RewardItems();
    if (std::find(ids.begin(), ids.end(), item->id) != ids.end()) {
        Log::Error("Такой же айтем есть в списке");
        return;
    }
    record.Add(item->id);
    Prefs::SetString(PREF_BossReward, record.ToJson());
    Prefs::Save();
}

int BossReward::GetItemPrice(int totalMoney) const {
    return rewardCalculator->GetRewardItemCost(totalMoney);
}

int BossReward::GetItemPrice() const {
    return GetItemPrice(currencySource->GetCurrency());
}

} // namespace topfloor
