/*
 * Owns the modes, finds one by its type and forwards the level's calls to it. Until InitGameMode
 * has picked a mode, the start, the win and the frames do nothing, whereas asking for the active
 * type throws.
 */
#include "flow/modes/GameModeController.h"

#include <stdexcept>

#include "engine/core/Time.h"

namespace topfloor {
namespace {

std::string_view NameOf(GameModeType type) {
    switch (type) {
        case GameModeType::Default: return "Default";
        case GameModeType::Shop: return "Shop";
        case GameModeType::Boss: return "Boss";
        case GameModeType::GemRush: return "GemRush";
        case GameModeType::Hostages: return "Hostages";
    }
    // Reached only by a value outside the cases above, so that the error message can still be
    // built.
    return "?";
}

} // namespace

void GameModeController::Describe(Fields<GameModeController>& fields) {
    fields.Add("gameModes", &GameModeController::gameModes);
}

void GameModeController::InitGameMode(GameModeType type) {
    // GetMode throws before the assignment, so an unknown type leaves the previous mode active.
    // The pointer does not own the mode; it is valid only while the mode stays in `gameModes`.
    active = &GetMode(type);
    // The controller goes in before Init, because Init binds listeners to Owner(), which
    // dereferences it.
    active->SetController(*this);
    active->Init();
}

GameMode& GameModeController::GetMode(GameModeType type) {
    for (const std::unique_ptr<GameMode>& mode : gameModes) {
        if (mode && mode->GetGameModeType() == type) return *mode;
    }
    throw std::out_of_range("No such type (" + std::string(NameOf(type)) + ") at gameModes");
}

void GameModeController::StartLevel() {
    if (active) active->StartLevel();
}

void GameModeController::WinLevel() {
    if (active) active->WinLevel();
}

GameModeType GameModeController::GetActiveModeType() const {
    if (!active) throw std::logic_error("No active currently");
    return active->GetGameModeType();
}

void GameModeController::Update() {
    if (active) active->Update(Time::Delta());
}

} // namespace topfloor
