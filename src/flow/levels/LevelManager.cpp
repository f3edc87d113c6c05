#include "flow/levels/LevelManager.h"

#include "economy/PlayerInventory.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/LevelsFlow.h"

namespace topfloor {

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Add("levelsFlows", &LevelManager::levelsFlows);
}

void LevelManager::Awake() {
    const int index = RemoteConfigInitter::levelsFlowIndex;
    if (index >= 0 && index < static_cast<int>(levelsFlows.size())) {
        levelsFlow = levelsFlows[index];
    } else if (!levelsFlows.empty()) {
        Log::Warning("The remote configuration names level flow {}, of which there are {}; the first is played", index,
                     levelsFlows.size());
        levelsFlow = levelsFlows.front();
    }
    LoadSavedData();
    isTutorial = currentPack == 0;
}

void LevelManager::LoadSavedData() {
    currentLevel = Prefs::GetInt(currentLevelKey, 0);
    currentPack = Prefs::GetInt(currentPackKey, 0);
}

void LevelManager::SaveData() const {
    Prefs::SetInt(currentLevelKey, currentLevel);
    Prefs::SetInt(currentPackKey, currentPack);
}

void LevelManager::SaveResettedData() const {
    Prefs::SetInt(currentLevelKey, 0);
    Prefs::SetInt(currentPackKey, currentPack);
}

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

void LevelManager::GameStart(const Ref<LevelsFlow>& flow) {
    const int level = Prefs::GetInt(currentLevelKey, 0);
    const int pack = Prefs::GetInt(currentPackKey, 0);
    Scenes::Load(flow->GetLevelScene(pack, level));
}

void LevelManager::LoadNextLevel() {
    IncrementCurrentLevel();
    LoadLevel();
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

int LevelManager::GetLevelN() const {
    if (!levelsFlow) return currentLevel;
    int n = currentLevel;
    for (int pack = 0; pack < currentPack; ++pack) n += levelsFlow->GetLevelsCount(pack);
    return n;
}

Ref<LevelPack> LevelManager::GetPack(int packNumber) const {
    return levelsFlow ? levelsFlow->GetPack(packNumber) : nullptr;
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

bool LevelManager::isProposalUnique() {
    return Prefs::GetInt(proposalLevelKey, -1) < instance->currentLevel;
}

} // namespace topfloor
