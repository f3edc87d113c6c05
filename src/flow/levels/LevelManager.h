#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "flow/levels/GameModeType.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class LevelPack;
class LevelsFlow;
class LocationSettings;

/// Holds the current contract and level, saves and loads them, answers what kind of level this is and loads level
/// scenes. A level scene brings a new manager, which reads the saved progress again as it wakes.
class LevelManager : public SingletonMono<LevelManager> {
public:
    static void Describe(Fields<LevelManager>& fields);

    static constexpr std::string_view currentLevelKey = "G_Current_Level";
    static constexpr std::string_view currentPackKey = "G_Current_Pack";
    static constexpr std::string_view proposalLevelKey = "G_ProposalLvl";
    static constexpr std::string_view proposalCountKey = "G_ProposalN";

    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level) { currentLevel = level; }
    int CurrentPack() const { return currentPack; }
    bool IsTutorial() const { return isTutorial; }

    /// The bosses' nicknames, taken in turn by contract.
    static const std::array<std::string, 14> bosses;

    /// Reads the saved progress; a contract or level that the campaign lacks becomes level 0 of the nearest contract.
    void LoadSavedData();
    void SaveData() const;
    /// Saves level 0 of the current contract.
    void SaveResettedData() const;
    /// Moves on one level, into the next contract after the last, and saves.
    void IncrementCurrentLevel();
    /// Saves the next level and keeps the current one in memory.
    void SaveIncrementedLevel();
    /// Loads the current level's scene in place of this one.
    void LoadLevel() const;
    void LoadNextLevel();
    /// Saves the current level and loads it again: a continue after a loss.
    void SkipLevel();
    void Revive() const { LoadLevel(); }
    /// Restarts the saved contract from level 0, without its purchases and offer.
    void ReloadPack();
    /// Loads the saved level through `flow`, as the game starts.
    static void GameStart(const Ref<LevelsFlow>& flow);

    bool IsLastLevel() const;
    int GetLastLevel() const;
    bool IsShop() const { return GetGameModeType() == GameModeType::Shop; }
    /// The current level's override in its contract; Default without a campaign.
    GameModeType GetGameModeType() const { return GetGameModeType(currentPack, currentLevel); }
    GameModeType GetGameModeType(int pack, int level) const;
    /// The linear number of the current level over the whole campaign, from 0.
    int GetLevelN() const;
    Ref<LevelPack> GetPack() const { return GetPack(currentPack); }
    Ref<LevelPack> GetPack(int packNumber) const;
    Ref<LevelPack> GetNextPack() const { return GetPack(currentPack + 1); }
    /// How many shop rooms come before the current level in its contract.
    int CurrentShopNumber() const;
    /// The location of the current level: the gem rush's for such a level, else its contract's.
    Ref<LocationSettings> GetLocation() const;
    Ref<LocationSettings> GetNextLocation() const;
    /// The current contract's place among those of its location.
    int GetPackNumber() const;
    void GetAllPacksForCurrentLocation(std::vector<Ref<LevelPack>>& packs, int& currentIndex) const;
    int GetContractReward(int contractNumber) const;
    /// The enemies' damage factor in the current contract.
    float GetEnemyDamage() const;
    static const std::string& GetBossName(int pack);
    const Ref<LevelsFlow>& GetLevelsFlow() const { return levelsFlow; }

    /// The developer panel's jumps; each saves and loads.
    void DebugNextLevel();
    void DebugPreviousLevel();
    void DebugNextContract();

    /// Records that the current contract's offer screen was completed at this level.
    static void SaveProposal();
    static void GetProposal(int& lvl, int& n);
    static void ClearProposals();
    /// Whether the contract's offer is still due at the current level.
    static bool isProposalUnique();

    int currentLevel = 0;
    int currentPack = 0;

private:
    void Awake() override;

    std::vector<Ref<LevelsFlow>> levelsFlows;
    Ref<LevelsFlow> levelsFlow;
    bool isTutorial = false;
};

} // namespace topfloor
