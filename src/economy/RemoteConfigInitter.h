#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/ValueReferences.h"

namespace topfloor {

class BossRewardAdGoldItems;
class BossesBalanceData;
class BossesBalanceDataSO;
class BossRewardAdGoldLevelsInfoSO;
class BossRewardProposalSO;
class ItemsCostData;
class WeaponAmmoDataSO;
struct WeaponsAmmoData;

/// How offers are paid for. Nothing sets it remotely, so it stays standard.
enum class ShopPriceMode {
    PriceMode_Standard = 0,
    PriceMode_AdsOnly = 1,
    PriceMode_AdsOnlyExceptFirstPurhase = 2,
    PriceMode_MoneyOnly = 3
};

/// Copies the remote configuration, and the shipped tables that it may replace, into values that the whole game reads
/// for the rest of the process. Each scene that carries one fills them again when it wakes, so a configuration that
/// changed in between takes effect with the next scene. It has to wake before anything that reads them.
class RemoteConfigInitter : public Behaviour {
public:
    static void Describe(Fields<RemoteConfigInitter>& fields);

    // Filled from the remote keys of the same meaning; see VantorGameConfig.
    static inline std::string firstWeaponId;
    static inline std::string skinCosts;
    static inline std::string contractRewardCosts;
    static inline std::string itemMoneyAmounts;
    static inline std::string difficultyValues;
    static inline int metaMode = 0;
    static inline int shopPriceMode = static_cast<int>(ShopPriceMode::PriceMode_Standard);
    /// What one advert pays on the boss reward screen when there are no thresholds.
    static inline int bossRewardA1_AdGoldCount = 300;
    static inline int bossRewardA1_AdWatchCountMax = 2;
    static inline int CurrentAdaptiveModeIndex = 0;
    static inline int adaptiveStartLevel = 10;
    /// Levels per window of the adaptive difficulty, unless the remote configuration sets a window of one or more.
    static constexpr int defaultAdaptiveAvgPerLevel = 2;
    static inline int adaptiveAvgPerLevel = defaultAdaptiveAvgPerLevel;
    static inline int levelsFlowIndex = 0;
    /// None until the first wake.
    static inline std::shared_ptr<const ItemsCostData> bossRewardProposal;
    static inline std::shared_ptr<const BossRewardAdGoldItems> bossRewardAdGoldItems;
    static inline std::shared_ptr<const topfloor::WeaponsAmmoData> WeaponsAmmoData;
    /// The bosses' balance, kept for the remote configuration's sake; nothing in the game reads it.
    static inline std::shared_ptr<const BossesBalanceData> bossesBalanceData;

    /// Ammunition is limited.
    static bool FiniteAmmo() { return metaMode >= 1 && metaMode <= 3; }
    /// The agent carries a secondary weapon and a button to switch to it.
    static bool HasButton() { return metaMode == 1; }
    /// The weapon reloads by itself.
    static bool WeaponAutoReload() { return metaMode == 3; }
    /// The developer panel's name for a meta mode; empty for one that has none.
    static std::string_view MetaModeName(int mode);

    /// The gold that one watched advert pays on the boss reward screen in that contract.
    static int GetGoldByContract(int contractNum);

    /// The whole numbers of a comma-separated remote list. Empty text answers none: its reader keeps its own values. So
    /// does a piece that is not a number, or a list of fewer than `fewest` pieces, with a warning that names `key`.
    static std::optional<std::vector<int>> ParseNumberList(std::string_view text, std::string_view key,
                                                           std::size_t fewest = 1);

private:
    void Awake() override;
    /// Hands the third-person choice to the level's camera.
    void Start() override;
    void TakeRemoteTables(const struct VantorGameConfig& config);

    Ref<BossRewardProposalSO> bossRewardData;
    Ref<BossRewardAdGoldLevelsInfoSO> bossRewardAdGoldInfo;
    Ref<WeaponAmmoDataSO> ammoDataSO;
    Ref<BossesBalanceDataSO> bossesBalanceDataSO;
    BooleanReference thirdPerson;
};

} // namespace topfloor
