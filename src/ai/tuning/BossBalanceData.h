#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"

namespace topfloor {

/// One boss's balance: what the designers tune per boss in one place.
class BossBalanceData {
public:
    static void Describe(Fields<BossBalanceData>& fields);

    float damage = 0;
    float visionDistance = 0;
    float visionAngle = 0;
    float rotationTime = 0;
    float lookTime = 0;
    float walkSpeedBase = 0;
};

/// The balance of every boss, in the order of the bosses; the remote configuration may replace it whole.
class BossesBalanceData {
public:
    static void Describe(Fields<BossesBalanceData>& fields);

    /// The record at that place; a place outside the list is an out-of-range error.
    const BossBalanceData& GetData(int i) const { return bossBalanceData.at(static_cast<std::size_t>(i)); }

    /// `{"bossBalanceData": [{"damage": 1, ...}, ...]}`.
    std::string ToJson() const;
    /// Reads the form that ToJson writes; members that are missing keep their defaults. Throws
    /// std::invalid_argument on a text of another form.
    static BossesBalanceData FromJson(std::string_view text);

    std::vector<BossBalanceData> bossBalanceData;
};

/// The authored boss balance.
class BossesBalanceDataSO : public Asset {
public:
    static void Describe(Fields<BossesBalanceDataSO>& fields);

    /// Puts the JSON form of the balance on the system clipboard, for pasting into the remote configuration.
    void ToClipboard() const;

    BossesBalanceData bossesBalanceData;
};

} // namespace topfloor
