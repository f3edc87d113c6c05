/*
 * Handlers for the panel's buttons. Level and contract steps are passed to the level manager,
 * while the other steppers advance an index and act on the entry it reaches. The disguise, skin
 * and scene indices belong to the shared record and are saved as they change, so they outlast a
 * scene load; the weapon index belongs to the panel object and starts at 0 with each new one.
 */
#include "ai/tuning/DataAggregator.h"
#include "combat/perks/StealthPerk.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/money/MoneyAdder.h"
#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/OutfitsContainer.h"
#include "economy/outfits/OutfitsManager.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "ui/debug/DebugUI.h"

namespace topfloor {
namespace {

constexpr int highestDifficulty = 11;
constexpr int cheatMoney = 5000;

} // namespace

// Buttons.

void DebugUI::NextLevel() {
    if (LevelManager::instance) LevelManager::instance->DebugNextLevel();
}

void DebugUI::PreviousLevel() {
    if (LevelManager::instance) LevelManager::instance->DebugPreviousLevel();
}

void DebugUI::NextContract() {
    if (LevelManager::instance) LevelManager::instance->DebugNextContract();
}

void DebugUI::NextWeapon() {
    // The index moves on even when nothing can be equipped, and it is not wrapped here.
    ++weaponN;
    if (!itemsCollection || !GameConnector::instance) return;
    const Ref<PlayerWeapon> weapon = itemsCollection->GetWeaponInArray(weaponN);
    if (!weapon) return;
    if (PlayerInventory::instance) PlayerInventory::instance->ApplyItem(weapon);
    if (const Ref<CharacterCustomization>& dress = GameConnector::PlayerCustomization()) dress->UpdateWeapons(true);
    if (const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats()) stats->ResetAmmo(weapon);
    // The multiplier sits on the attacker's weapon object, so it is written again after the change
    // of weapon.
    ApplyWeaponRangeMultiplier(state.weaponRangeMultiplier);
}

void DebugUI::ResetGame() {
    Prefs::DeleteAll();
    Prefs::Save();
    Scenes::Load(loaderScene, LoadMode::Single);
}

void DebugUI::AddMoney() {
    MoneyAdder::AddGold(cheatMoney, "cheat_money");
}

void DebugUI::NextStealthObject() {
    ++state.stealthIndex;
    // With three disguises the index runs 0, 1, 2, 0. An empty list also leaves 0.
    if (state.stealthIndex >= static_cast<int>(marketingData.size())) state.stealthIndex = 0;
    UpdateStealthPerkIfNeeded();
    state.Save();
    UpdateButtonLabels();
}

void DebugUI::NextMarketingSkin() {
    if (!outfits || outfits->skins.empty()) return;
    ++state.skinIndex;
    // Index -1 stands for the first ordinary skin: with two marketing skins the steps are 0, 1,
    // -1, 0. With none, each press gives -1.
    if (state.skinIndex >= static_cast<int>(outfits->skinsForMarketing.size())) state.skinIndex = -1;
    const Ref<PlayerSkin> skin =
        state.skinIndex == -1 ? outfits->skins.front() : outfits->skinsForMarketing[state.skinIndex];
    if (OutfitsManager::instance) OutfitsManager::instance->SelectSkin(skin);
    if (stealthPerk) stealthPerk->Refresh();
    UpdateButtonLabels();
    state.Save();
}

void DebugUI::NextDifficulty() {
    int row = difficulty.Value() + 1;
    if (row > highestDifficulty) row = 0;
    difficulty.SetValue(row);
    SetDifficultyText();
    for (const Ref<DataAggregator>& aggregator : FindComponents<DataAggregator>(Search::All)) {
        aggregator->SetupAllDataUsers();
    }
}

void DebugUI::NextScene() {
    ++state.sceneIndex;
    // The index is one-based, 0 being the loader scene. With two developer scenes, 1 and 2 open
    // entries 0 and 1, and the next press returns to 0.
    if (state.sceneIndex > static_cast<int>(debugScenes.size())) {
        state.sceneIndex = 0;
        state.Save();
        Scenes::Load(loaderScene, LoadMode::Single);
        return;
    }
    state.Save();
    Scenes::Load(debugScenes[state.sceneIndex - 1], LoadMode::Single);
}

void DebugUI::ResetState() {
    state.Reset();
    state.Save();
    Scenes::Load(Scenes::Active()->Path(), LoadMode::Single);
}

} // namespace topfloor
