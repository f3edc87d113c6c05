/*
 * Keeps the mode's type as a registered field and the controller to which derived modes bind their
 * callbacks.
 */
#include "flow/modes/GameMode.h"

#include "flow/modes/GameModeController.h"

namespace topfloor {

void GameMode::Describe(Fields<GameMode>& fields) {
    fields.Add("gameModeType", &GameMode::gameModeType);
}

void GameMode::SetController(GameModeController& owner) {
    controller = &owner;
}

// Dereferences the controller unchecked, so SetController must have run before any callback is
// bound.
Component& GameMode::Owner() const {
    return *controller;
}

} // namespace topfloor
