/*
 * Follows the agent's z position and turns each border crossed into analytics events. Start fixes
 * the base point and subscribes to the weapon button and the level's end; Update opens chunks, and
 * opening one first closes the one before. Closing events carry the player snapshot plus the
 * button presses gathered since the last reset. The level's end closes the current chunk and
 * disables the component.
 */
#include "flow/props/ChunksManager.h"

#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/weapons/WeaponGameplay.h"
#include "debugdraw/DDraw.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/core/Application.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"

namespace topfloor {
namespace {

Ref<UIGameMenu> GameMenu() {
    return UIConnector::instance ? UIConnector::GetGameMenu() : nullptr;
}

bool HasAgent() {
    return GameConnector::instance && GameConnector::Player();
}

} // namespace

void ChunksManager::Describe(Fields<ChunksManager>& fields) {
    fields.Add("chunkSize", &ChunksManager::chunkSize);
    fields.Add("difficultyRef", &ChunksManager::difficultyRef);
}

void ChunksManager::Start() {
    if (const Ref<UIGameMenu> menu = GameMenu())
        menu->EventSwitchWeaponButtonPressed += {this, &ChunksManager::OnSwitchWeapon};
    // Read once, so all borders are measured from here; without an agent the base stays 0.
    if (HasAgent()) basePoint = GameConnector::Player()->GetTransform().Position().z;
    if (LevelEndFunctions::instance)
        LevelEndFunctions::instance->EventLevelEnd += {this, &ChunksManager::InstanceEventLevelEnd};
    difficulty = difficultyRef.Value();
}

void ChunksManager::OnDisable() {
    if (const Ref<UIGameMenu> menu = GameMenu())
        menu->EventSwitchWeaponButtonPressed -= {this, &ChunksManager::OnSwitchWeapon};
}

void ChunksManager::Update() {
    if (!HasAgent()) return;
    // nextChunk starts at 0, so the first step past the start opens chunk 0. With a base of 5 and
    // a size of 10, chunk 1 opens beyond 15 and chunk 2 beyond 25. One chunk opens per frame, so a
    // long jump catches up over several frames.
    if (GameConnector::Player()->GetTransform().Position().z > basePoint + nextChunk) NextChunk();
}

void ChunksManager::LateUpdate() {
    if (!Application::Settings().developer) return;
    for (int i = 0; i < guideBorders; ++i) {
        const float z = basePoint + chunkSize * static_cast<float>(i);
        DDraw::DrawLine(Vec3(-guideHalfWidth, 0, z), Vec3(guideHalfWidth, 0, z), colors::magenta, 0);
    }
}

void ChunksManager::NextChunk() {
    // The index is -1 before the first chunk, when there is nothing to close.
    if (currentChunk >= 0) ChunkFinished();
    ++currentChunk;
    // Indexes count from 0 but reports count from 1, hence the added 1.
    OrvikWrapper::TrackChunkStarted(GetChunkName(currentChunk), currentChunk + 1, GetPlayerState());
    nextChunk = chunkSize * static_cast<float>(currentChunk + 1);
}

OrvikEventData ChunksManager::ClosingState() const {
    OrvikEventData state = GetPlayerState();
    if (RemoteConfigInitter::HasButton()) state["button_changes"] = std::int64_t{weaponButtonPressCount};
    return state;
}

void ChunksManager::ChunkFinished() {
    OrvikWrapper::TrackChunkCompleted(ClosingState());
    // Cleared only after the report, because ClosingState reads the count.
    weaponButtonPressCount = 0;
}

void ChunksManager::Failed() {
    OrvikWrapper::TrackChunkFailed(ClosingState());
    currentChunk = 0;
    weaponButtonPressCount = 0;
}

void ChunksManager::InstanceEventLevelEnd() {
    ChunkFinished();
    // Stops Update from opening further chunks once the level is over.
    SetEnabled(false);
}

std::string ChunksManager::GetChunkName(int i) {
    const int level = LevelManager::instance ? LevelManager::instance->GetLevelN() : 0;
    // Level 3 with index 0 gives "L3_C1"; without a level manager the level reads 0.
    return "L" + std::to_string(level) + "_C" + std::to_string(i + 1);
}

std::string ChunksManager::GetWeaponList() {
    if (!PlayerInventory::instance) return {};
    PlayerInventory& inventory = *PlayerInventory::instance;
    const Ref<PlayerItem> main = inventory.GetDefaultWeaponSlot().GetItem();
    // With no default weapon the first entry stays empty, so a secondary weapon alone gives a list
    // that begins with a comma.
    std::string list = main ? main->id : std::string();
    if (const Ref<PlayerItem> secondary = inventory.GetSecondaryWeaponSlot().GetItem()) list += "," + secondary->id;
    return list;
}

// Static and tolerant of missing objects: absent stats, weapon or manager give 0 or an empty
// string, so those keys are present in every snapshot. Only the perk keys vary in number.
OrvikEventData ChunksManager::GetPlayerState() {
    OrvikEventData state;
    const Ref<PlayerStatsHandler> stats = GameConnector::instance ? GameConnector::PlayerStats() : nullptr;
    state["health"] = static_cast<double>(stats ? stats->Health() : 0);
    state["armor"] = static_cast<double>(stats ? stats->Armor() : 0);
    const Ref<AttackerModule> attacker = GameConnector::instance ? GameConnector::PlayerAttacker() : nullptr;
    const Ref<WeaponGameplay> weapon = attacker ? attacker->Weapon() : nullptr;
    const Ref<PlayerWeapon> item = weapon ? weapon->GetComponent<PlayerWeapon>() : nullptr;
    state["weapon"] = item ? item->id : std::string();
    state["weapon upgraded"] = std::int64_t{weapon && weapon->Upgraded() ? 1 : 0};
    state["mode"] = std::int64_t{RemoteConfigInitter::metaMode};
    state["weaponList"] = GetWeaponList();
    state["difficulty"] = std::int64_t{instance ? instance->difficulty : 0};
    if (PlayerInventory::instance) {
        int n = 0;
        for (const PlayerInventorySlot& slot : PlayerInventory::instance->perksSlots) {
            // The number advances on filled slots alone: a perk, an empty slot and another perk
            // give Perk_0 and Perk_1 with no gap.
            if (const Ref<PlayerItem> perk = slot.GetItem()) state["Perk_" + std::to_string(n++)] = perk->id;
        }
    }
    return state;
}

} // namespace topfloor
