/*
 * Draws the pair of items offered after a boss and prices the money one. The stored boss count
 * chooses between two price rules: on a cheat-up count the price goes above the balance, on others
 * it stays within it once the player holds more than 100. The draw depends on the locked items and
 * the caller's exclusions, not on count or balance. BossRewardData is the list of offered ids,
 * which the caller loads and saves.
 */
#include "economy/BossRewardCalculator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "economy/ItemsCollection.h"
#include "economy/PlayerItem.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"

namespace topfloor {

namespace {
constexpr float hundred = 100;
// Used by the raised price and by the price for poor balances, so a change moves both.
constexpr int cheatUpRise = 500;
/// Balances up to this get the flat rise; a little above it the item costs a token amount.
constexpr int poorBalance = 100;
constexpr int tokenBalance = 150;
// Must not exceed 101, the smallest balance in its band, or that player could not pay it.
constexpr int tokenPrice = 100;
constexpr int modestBalance = 1000;
constexpr int modestDiscount = 50;
constexpr int richDiscount = 100;

/// One of the items, drawn evenly; none from an empty list.
Ref<PlayerItem> Pick(const std::vector<Ref<PlayerItem>>& items) {
    if (items.empty()) return {};
    return items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

bool Holds(const std::vector<Ref<PlayerItem>>& items, const Ref<PlayerItem>& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}
} // namespace

void CheatUpInfo::Describe(Fields<CheatUpInfo>& fields) {
    fields.Add("LevesToCheatUp", &CheatUpInfo::LevesToCheatUp);
    fields.Add("AutoCheatUpPeriod", &CheatUpInfo::AutoCheatUpPeriod);
}

std::string BossRewardData::ToJson() const {
    return nlohmann::json{{"rewarditems", rewarditems}}.dump();
}

// The read flag tells a usable record from a fallback: {} gives an empty record with read true,
// while {"rewarditems":["a",5]} gives an empty one with read false, since one wrong entry discards
// the whole list.
BossRewardData BossRewardData::FromJson(std::string_view text, bool* read) {
    BossRewardData record;
    if (read) *read = false;
    if (text.empty()) return record;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return record;
    const auto list = json.find("rewarditems");
    if (list != json.end()) {
        if (!list->is_array()) return record;
        for (const auto& id : *list) {
            if (!id.is_string()) return BossRewardData{};
            record.rewarditems.push_back(id.get<std::string>());
        }
    }
    if (read) *read = true;
    return record;
}

BossRewardCalculator::BossRewardCalculator(Ref<ItemsCollection> collection, CheatUpInfo info)
    : itemsCollection(std::move(collection)), cheatUpInfo(std::move(info)) {
    if (cheatUpInfo.LevesToCheatUp.empty()) throw std::invalid_argument("the cheat-up counts are empty");
    if (cheatUpInfo.AutoCheatUpPeriod < 1) throw std::invalid_argument("the cheat-up period must be positive");
    // NeedCheatUp takes back() as the largest count, which this sort ensures; the checks above
    // keep back() and the modulo by the period defined.
    std::sort(cheatUpInfo.LevesToCheatUp.begin(), cheatUpInfo.LevesToCheatUp.end());
}

int BossRewardCalculator::CheatCounter() const {
    return Prefs::GetInt(PREF_CheatCounter, 1);
}

void BossRewardCalculator::SetCheatCounter(int count) {
    Prefs::SetInt(PREF_CheatCounter, count);
    Prefs::Save();
}

BossRewardItemInfo BossRewardCalculator::GetBossRewardItemInfo(
    const std::vector<Ref<PlayerItem>>& itemsExcluded) const {
    std::vector<Ref<PlayerItem>> locked;
    std::vector<Ref<PlayerItem>> lockedWeapons;
    for (const Ref<PlayerItem>& item : itemsCollection->GetAllItems()) {
        if (!item || item->IsUnlocked()) continue;
        locked.push_back(item);
        if (item.As<PlayerWeapon>()) lockedWeapons.push_back(item);
    }
    Ref<PlayerItem> rewarded = lockedWeapons.empty() ? Pick(locked) : Pick(lockedWeapons);

    std::vector<Ref<PlayerItem>> candidates;
    for (const Ref<PlayerItem>& item : locked) {
        // With weapon A and plain items B and C locked and B excluded, A goes to the advert and C
        // is sold. An item that the catalogue lists twice enters once, so it is no likelier to be
        // drawn.
        if (Holds(itemsExcluded, item) || (rewarded && item == rewarded) || Holds(candidates, item)) continue;
        candidates.push_back(item);
    }
    Ref<PlayerItem> forMoney;
    if (!candidates.empty()) {
        forMoney = Pick(candidates);
    } else if (!locked.empty()) {
        // Nothing is left to sell, so the advert may give any locked item, weapon or not.
        rewarded = Pick(locked);
    }
    return {forMoney, rewarded};
}

int BossRewardCalculator::GetRewardItemCost(int totalMoney) const {
    return NeedCheatUp() ? CheatCostUp(totalMoney) : CheatCostDown(totalMoney);
}

bool BossRewardCalculator::NeedCheatUp() const {
    const int count = CheatCounter();
    const int last = cheatUpInfo.LevesToCheatUp.back();
    // With counts 3 and 6 and a period of 4, counts 10 and 14 raise the price and 8 does not.
    if (count > last) return (count - last) % cheatUpInfo.AutoCheatUpPeriod == 0;
    const auto& levels = cheatUpInfo.LevesToCheatUp;
    return std::find(levels.begin(), levels.end(), count) != levels.end();
}

int BossRewardCalculator::RoundDownToHundreds(int numberToRound) {
    // Floor rounds towards the lower hundred for negative numbers too: 1234 gives 1200, and -50
    // gives -100.
    return static_cast<int>(std::floor(static_cast<float>(numberToRound) / hundred) * hundred);
}

int BossRewardCalculator::CheatCostUp(int playerMoney) {
    return RoundDownToHundreds(playerMoney) + cheatUpRise;
}

int BossRewardCalculator::CheatCostDown(int playerMoney) {
    // The bounds are inclusive and must be tested in rising order: a balance of 100 pays 600, 101
    // pays 100, and 1000 and 1001 both pay 900.
    if (playerMoney <= poorBalance) return RoundDownToHundreds(playerMoney) + cheatUpRise;
    if (playerMoney <= tokenBalance) return tokenPrice;
    if (playerMoney <= modestBalance) return RoundDownToHundreds(playerMoney - modestDiscount);
    return RoundDownToHundreds(playerMoney - richDiscount);
}

} // namespace topfloor
