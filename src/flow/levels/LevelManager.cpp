/*
 * Keeps progress in two places, the fields currentLevel and currentPack and the preferences, and
 * moves it between them. Awake picks a campaign and reads the save; the queries about the current
 * level answer from the fields. Changed progress is saved before a scene loads, because the next
 * scene's manager starts from the preferences. After SaveIncrementedLevel or SaveResettedData the
 * two differ: the save has run ahead or gone back, while the fields still name the level being
 * played.
 */
#include "flow/levels/LevelManager.h"

#include <algorithm>

#include "economy/PlayerInventory.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/LevelsFlow.h"

namespace topfloor {

const std::array<std::string, 14> LevelManager::bosses{
    "墨西哥卷饼", "唐卡隆",   "特雷弗.布雷维斯", "死肉",         "我爱你",     "沉睡的菲尔", "科利克·麦克努格",
    "内沃林先生", "古怪的乔", "马克星",          "温柔的加罗德", "弗拉基米尔", "漂亮的柯林", "痛苦中士"};

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Add("levelsFlows", &LevelManager::levelsFlows);
}

// The campaign must be chosen before LoadSavedData, which checks the level against its contract
// sizes, and isTutorial must follow, as it reads the corrected contract. An empty list leaves
// levelsFlow null.
void LevelManager::Awake() {
    const int index = RemoteConfigInitter::levelsFlowIndex;
    if (index >= 0 && index < static_cast<int>(levelsFlows.size())) {
        levelsFlow = levelsFlows[index];
    } else if (!levelsFlows.empty()) {
        Log::Warning("The remote configuration names campaign {}, of which there are {}; campaign 0 is played", index,
                     levelsFlows.size());
        levelsFlow = levelsFlows.front();
    }
    LoadSavedData();
    isTutorial = currentPack == 0;
}

// Corrections stay in the fields; the preferences keep the bad values until the next save. A
// contract of 10 levels accepts 0 to 9, so a saved 10 becomes 0.
void LevelManager::LoadSavedData() {
    currentLevel = Prefs::GetInt(currentLevelKey, 0);
    currentPack = Prefs::GetInt(currentPackKey, 0);
    // A damaged or outdated save must not point past the campaign: play goes on from the nearest contract's start.
    if (currentPack < 0 || currentPack > LevelsFlow::lastPack) {
        Log::Warning("The saved contract {} lies outside the campaign; contract 0 is played from its start",
                     currentPack);
        currentPack = 0;
        currentLevel = 0;
    } else if (currentLevel < 0 || (levelsFlow && currentLevel >= levelsFlow->GetLevelsCount(currentPack))) {
        Log::Warning("The saved level {} lies outside contract {}; the contract is played from its start", currentLevel,
                     currentPack);
        currentLevel = 0;
    }
}

void LevelManager::SaveData() const {
    Prefs::SetInt(currentLevelKey, currentLevel);
    Prefs::SetInt(currentPackKey, currentPack);
}

void LevelManager::SaveResettedData() const {
    Prefs::SetInt(currentLevelKey, 0);
    Prefs::SetInt(currentPackKey, currentPack);
}

// In a contract of 10 levels, level 9 steps to 10, past the last index 9, and becomes level 0 of
// the next contract. The test must come before currentPack changes, since GetLastLevel counts that
// contract's levels.
void LevelManager::IncrementCurrentLevel() {
    if (IsLastLevel()) {
        // A contract's purchases and its offer end with it.
        if (PlayerInventory::instance) PlayerInventory::instance->Clear();
        ClearProposals();
    }
    ++currentLevel;
    if (currentLevel > GetLastLevel()) {
        currentLevel = 0;
        ++currentPack;
    }
    SaveData();
}

// Restores only the two fields. At a contract's last level the cleared inventory and offer stay
// cleared. Calling it again from the same level saves the same next one.
void LevelManager::SaveIncrementedLevel() {
    const int level = currentLevel;
    const int pack = currentPack;
    IncrementCurrentLevel();
    currentLevel = level;
    currentPack = pack;
}

void LevelManager::LoadLevel() const {
    if (levelsFlow) {
        Scenes::Load(levelsFlow->GetLevelScene(currentPack, currentLevel));
    } else if (const Ref<Scene> active = Scenes::Active()) {
        // A scene played on its own, with no campaign round it, plays itself again.
        Scenes::Load(active->Path());
    }
}

void LevelManager::LoadNextLevel() {
    IncrementCurrentLevel();
    LoadLevel();
}

// Does not advance: it writes the level in memory over the save. After a loss at level 4 the save
// holds 0, and this puts 4 back before the scene loads.
void LevelManager::SkipLevel() {
    SaveData();
    LoadLevel();
}

void LevelManager::ReloadPack() {
    LoadSavedData();
    currentLevel = 0;
    SaveData();
    if (PlayerInventory::instance) PlayerInventory::instance->Clear();
    ClearProposals();
    LoadLevel();
}

// Runs without an instance, so it repeats LoadSavedData's range checks on locals and writes
// nothing back. The flow must not be null.
void LevelManager::GameStart(const Ref<LevelsFlow>& flow) {
    int level = Prefs::GetInt(currentLevelKey, 0);
    int pack = Prefs::GetInt(currentPackKey, 0);
    if (pack < 0 || pack > LevelsFlow::lastPack) {
        Log::Warning("The saved contract {} lies outside the campaign; contract 0 is played from its start", pack);
        pack = 0;
        level = 0;
    } else if (level < 0 || level >= flow->GetLevelsCount(pack)) {
        Log::Warning("The saved level {} lies outside contract {}; the contract is played from its start", level, pack);
        level = 0;
    }
    Scenes::Load(flow->GetLevelScene(pack, level));
}

bool LevelManager::IsLastLevel() const {
    return currentLevel + 1 == (levelsFlow ? levelsFlow->GetLevelsCount(currentPack) : 1);
}

int LevelManager::GetLastLevel() const {
    return (levelsFlow ? levelsFlow->GetLevelsCount(currentPack) : 1) - 1;
}

GameModeType LevelManager::GetGameModeType(int pack, int level) const {
    if (!levelsFlow) return GameModeType::Default;
    const Ref<LevelPack> levels = levelsFlow->GetPack(pack);
    if (!levels || level < 0 || level >= levels->GetLevelsCount()) return GameModeType::Default;
    return levels->GetLevelInfo(level).overrideLevelType;
}

// With contracts of 5 and 8 levels before it, level 3 of contract 2 gives 3 + 5 + 8 = 16.
int LevelManager::GetLevelN() const {
    if (!levelsFlow) return currentLevel;
    int n = currentLevel;
    for (int pack = 0; pack < currentPack; ++pack) n += levelsFlow->GetLevelsCount(pack);
    return n;
}

Ref<LevelPack> LevelManager::GetPack(int packNumber) const {
    return levelsFlow ? levelsFlow->GetPack(packNumber) : nullptr;
}

// The current level is left out: with shops at levels 2 and 5, level 5 gives 1 and level 6 gives
// 2.
int LevelManager::CurrentShopNumber() const {
    int shops = 0;
    for (int level = 0; level < currentLevel; ++level) {
        if (GetGameModeType(currentPack, level) == GameModeType::Shop) ++shops;
    }
    return shops;
}

Ref<LocationSettings> LevelManager::GetLocation() const {
    if (!levelsFlow) return nullptr;
    if (GetGameModeType() == GameModeType::GemRush && levelsFlow->GemRushLocation()) {
        return levelsFlow->GemRushLocation();
    }
    return levelsFlow->GetLocation(currentPack);
}

Ref<LocationSettings> LevelManager::GetNextLocation() const {
    return levelsFlow ? levelsFlow->GetNextLocationSettings(currentPack) : nullptr;
}

int LevelManager::GetPackNumber() const {
    return levelsFlow ? levelsFlow->GetPackIndexInLocation(currentPack) : 0;
}

void LevelManager::GetAllPacksForCurrentLocation(std::vector<Ref<LevelPack>>& packs, int& currentIndex) const {
    currentIndex = 0;
    if (levelsFlow) levelsFlow->GetAllPacksForCurrentLocation(currentPack, packs, currentIndex);
}

int LevelManager::GetContractReward(int contractNumber) const {
    return levelsFlow ? levelsFlow->GetContractsReward(contractNumber) : 0;
}

float LevelManager::GetEnemyDamage() const {
    return levelsFlow ? levelsFlow->GetEnemyDamage(currentPack) : 1;
}

// Negative contracts count as 0 and the 14 names repeat, so contract 15 gets the name at index 1.
const std::string& LevelManager::GetBossName(int pack) {
    return bosses[static_cast<std::size_t>(std::max(pack, 0)) % bosses.size()];
}

void LevelManager::DebugNextLevel() {
    IncrementCurrentLevel();
    LoadLevel();
}

void LevelManager::DebugPreviousLevel() {
    if (currentLevel > 0) {
        --currentLevel;
    } else if (currentPack > 0) {
        // The contract steps back first, so that GetLastLevel measures the earlier one. At level 0
        // of contract 0 neither branch applies and the same level loads again.
        --currentPack;
        currentLevel = GetLastLevel();
    }
    SaveData();
    LoadLevel();
}

void LevelManager::DebugNextContract() {
    currentLevel = 0;
    ++currentPack;
    SaveData();
    LoadLevel();
}

void LevelManager::SaveProposal() {
    Prefs::SetInt(proposalLevelKey, instance->currentLevel);
    Prefs::SetInt(proposalCountKey, Prefs::GetInt(proposalCountKey, 0) + 1);
}

void LevelManager::GetProposal(int& lvl, int& n) {
    lvl = Prefs::GetInt(proposalLevelKey, -1);
    n = Prefs::GetInt(proposalCountKey, 0);
}

void LevelManager::ClearProposals() {
    Prefs::DeleteKey(proposalLevelKey);
    Prefs::DeleteKey(proposalCountKey);
}

// With nothing recorded the default -1 is below level 0, so the offer is due. Once saved at level
// 0 it is not due there, but is due again at level 1.
bool LevelManager::isProposalUnique() {
    return Prefs::GetInt(proposalLevelKey, -1) < instance->currentLevel;
}

} // namespace topfloor
