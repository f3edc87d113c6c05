#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"

namespace topfloor {

/// The gold that one watched advert pays on the boss reward screen, for contracts below `MaxContract`.
struct BossRewardAdGoldItem {
    static void Describe(Fields<BossRewardAdGoldItem>& fields);

    int MaxContract = 0;
    int GoldCount = 0;
};

/// The advert-gold thresholds, in order. JSON form: {"items": [{"MaxContract": 3, "GoldCount": 100}, ...]}.
class BossRewardAdGoldItems {
public:
    static void Describe(Fields<BossRewardAdGoldItems>& fields);

    BossRewardAdGoldItems() = default;
    explicit BossRewardAdGoldItems(std::vector<BossRewardAdGoldItem> items) : items(std::move(items)) {}

    const std::vector<BossRewardAdGoldItem>& Items() const { return items; }

    /// Reads the JSON form, as WeaponsAmmoData::FromJson does.
    static BossRewardAdGoldItems FromJson(std::string_view text);
    /// The compact JSON form, with the same keys.
    std::string ToJson() const;

private:
    std::vector<BossRewardAdGoldItem> items;
};

/// The shipped advert-gold thresholds.
class BossRewardAdGoldLevelsInfoSO : public Asset {
public:
    static void Describe(Fields<BossRewardAdGoldLevelsInfoSO>& fields);

    /// Copies the table as JSON, ready to be pasted into the remote configuration.
    void ToClipboard();

    BossRewardAdGoldItems Data;
};

} // namespace topfloor
