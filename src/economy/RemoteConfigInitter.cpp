/*
 * Fills process-wide settings from the shipped tables and the remote configuration, and answers
 * questions about them. On each wake the tables are rebuilt from the scene's assets, then the
 * plain values are copied, and last the remote texts replace those tables that they can be parsed
 * into. Tables are swapped whole behind shared pointers to const data, so a reader that holds an
 * older pointer keeps a complete table. List settings stay as raw text here, and their readers
 * parse them with ParseNumberList when needed.
 */
#include "economy/RemoteConfigInitter.h"

#include "ai/tuning/BossBalanceData.h"
#include "economy/BossRewardAdGoldItems.h"
#include "economy/BossRewardProposalSO.h"
#include "economy/VantorGameConfig.h"
#include "economy/WeaponsAmmoData.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "flow/camera/CameraController2.h"

namespace topfloor {

void RemoteConfigInitter::Describe(Fields<RemoteConfigInitter>& fields) {
    fields.Add("bossRewardData", &RemoteConfigInitter::bossRewardData);
    fields.Add("bossRewardAdGoldInfo", &RemoteConfigInitter::bossRewardAdGoldInfo);
    fields.Add("ammoDataSO", &RemoteConfigInitter::ammoDataSO);
    fields.Add("bossesBalanceDataSO", &RemoteConfigInitter::bossesBalanceDataSO);
    fields.Add("thirdPerson", &RemoteConfigInitter::thirdPerson);
}

std::string_view RemoteConfigInitter::MetaModeName(int mode) {
    // The position is the mode's number, so the order must match FiniteAmmo, HasButton and
    // WeaponAutoReload: BUTTON is 1 and RELOAD_GUN is 3.
    static constexpr std::string_view names[] = {"DEFAULT", "BUTTON", "FORCED_GUN", "RELOAD_GUN"};
    return mode >= 0 && mode < static_cast<int>(std::size(names)) ? names[mode] : std::string_view();
}

// MaxContract is exclusive, and the first row that fits wins, so rows must rise by it. With limits
// 5 and 10 before a last row, contract 4 takes the first row, 5 the second and 10 the last, whose
// own limit is not read.
int RemoteConfigInitter::GetGoldByContract(int contractNum) {
    if (!bossRewardAdGoldItems || bossRewardAdGoldItems->Items().empty()) return bossRewardA1_AdGoldCount;
    const auto& rows = bossRewardAdGoldItems->Items();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (contractNum < rows[i].MaxContract) return rows[i].GoldCount;
    }
    // The last row pays for every contract beyond the others.
    return rows.back().GoldCount;
}

// The list is taken whole or not at all: "100,x,300" answers none rather than a list holding 100.
std::optional<std::vector<int>> RemoteConfigInitter::ParseNumberList(std::string_view text, std::string_view key,
                                                                     std::size_t fewest) {
    if (text.empty()) return std::nullopt;
    std::vector<int> numbers;
    for (std::size_t start = 0;;) {
        // Without a further comma, find answers npos, which min turns into the end of the text. In
        // "10,25" the pieces start at 0 and 3, and the second ends at 5, which stops the loop. A
        // trailing comma makes one more, empty piece.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view piece = text.substr(start, comma - start);
        const std::optional<int> number = ParseInt(piece);
        if (!number) {
            Log::Warning(
                "The remote setting {} holds \"{}\", which is not a whole number; the game keeps its own "
                "values",
                key, piece);
            return std::nullopt;
        }
        numbers.push_back(*number);
        if (comma == text.size()) break;
        start = comma + 1;
    }
    // With fewest at 3, "10,20" is refused although both numbers are valid.
    if (numbers.size() < fewest) {
        Log::Warning("The remote setting {} lists {} numbers where {} are needed; the game keeps its own values", key,
                     numbers.size(), fewest);
        return std::nullopt;
    }
    return numbers;
}

void RemoteConfigInitter::Awake() {
    thirdPerson.SetValue(false);

    // The shipped tables first, so that a remote text that is empty or faulty leaves them in force.
    bossRewardProposal = std::make_shared<const ItemsCostData>(bossRewardData ? bossRewardData->ItemsCostData.Data()
                                                                              : std::vector<ItemCostData>());
    bossRewardAdGoldItems = std::make_shared<const BossRewardAdGoldItems>(
        bossRewardAdGoldInfo ? bossRewardAdGoldInfo->Data : BossRewardAdGoldItems());
    // A copy, because these values outlive any scene and its assets.
    WeaponsAmmoData = std::make_shared<const topfloor::WeaponsAmmoData>(ammoDataSO ? ammoDataSO->WeaponsAmmoData
                                                                                   : topfloor::WeaponsAmmoData());
    // A scene without the asset gets an empty table, not a null pointer.
    bossesBalanceData = std::make_shared<const BossesBalanceData>(
        bossesBalanceDataSO ? bossesBalanceDataSO->bossesBalanceData : BossesBalanceData());

    const VantorGameConfig config = VantorGameConfig::Current();
    bossRewardA1_AdWatchCountMax = config.boss_reward_a1_ad_watch_count_max;
    levelsFlowIndex = config.levels_flow_index;
    firstWeaponId = config.first_weapon;
    skinCosts = config.cost_skins;
    contractRewardCosts = config.reward_by_contracts;
    itemMoneyAmounts = config.reward_moneyitem;
    difficultyValues = config.difficulty_by_contracts;
    metaMode = config.meta_mode;
    CurrentAdaptiveModeIndex = config.adaptive_mode;
    adaptiveStartLevel = config.adaptive_start_level;
    adaptiveAvgPerLevel = config.adaptive_avg_per_level;
    // Has to follow the shipped tables: a rejected text then falls back to them, not to a remote
    // table left from an earlier scene.
    TakeRemoteTables(config);
}

void RemoteConfigInitter::Start() {
    // Awake has reset the choice to false, so the camera gets false unless something has set it
    // since.
    if (CameraController2::instance) CameraController2::instance->thirdPerson = thirdPerson.Value();
}

namespace {

/// Replaces `value` with what `parse` reads from a remote text that is not empty. A text that it rejects leaves the
/// value as it was, with a warning that names the key.
template <class T, class Parse>
void Replace(std::shared_ptr<const T>& value, const std::string& text, std::string_view key, Parse parse) {
    if (text.empty()) return;
    try {
        // The new table is complete before the pointer changes, so an exception from the parser
        // leaves the old one in place.
        value = std::make_shared<const T>(parse(text));
    } catch (const std::exception& fault) {
        Log::Warning("The remote setting {} cannot be read ({}); the game keeps the shipped table", key, fault.what());
    }
}

} // namespace

void RemoteConfigInitter::TakeRemoteTables(const VantorGameConfig& config) {
    // Each text is tried separately, so a fault in one table does not hold back the others.
    Replace(bossRewardProposal, config.boss_reward_proposal_json, "boss_reward_proposal_json",
            &topfloor::ItemsCostData::FromJson);
    Replace(bossRewardAdGoldItems, config.boss_reward_ad_gold_items_json, "boss_reward_ad_gold_items_json",
            &BossRewardAdGoldItems::FromJson);
    // Inside this class the bare name WeaponsAmmoData means the static pointer, so the type needs
    // its namespace.
    Replace(WeaponsAmmoData, config.weapons_ammo_data, "weapons_ammo_data", &topfloor::WeaponsAmmoData::FromJson);
    Replace(bossesBalanceData, config.boss_balance_data, "boss_balance_data", &BossesBalanceData::FromJson);
}

} // namespace topfloor
