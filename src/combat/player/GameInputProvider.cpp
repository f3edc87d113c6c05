/*
 * Polls the shared movement value each frame and turns its crossings of the threshold into one
 * begin and one end event.
 */
#include "combat/player/GameInputProvider.h"

#include "engine/scene/Objects.h"

namespace topfloor {
namespace {

/// A stick shorter than this is at rest.
constexpr float moveThreshold = 0.01f;

} // namespace

void GameInputProvider::Describe(Fields<GameInputProvider>& fields) {
    fields.Add("inputMovement", &GameInputProvider::inputMovement);
}

void GameInputProvider::Awake() {
    if (instance) return;
    instance = this;
    KeepAcrossLoads(GetObject());
}

void GameInputProvider::Update() {
    const float length = Length(inputMovement.Value());
    inputActive = length > moveThreshold;
    if (inputState == InputState::NoInput && length > moveThreshold) {
        // The event precedes the state change: a listener still reads NoInput from State(), while
        // InputActive() is already true. The end event keeps the same order.
        EventInputMoveBegin();
        inputState = InputState::InputMoveBegin;
    } else if (inputState == InputState::InputMoveBegin && length <= moveThreshold) {
        EventInputMoveEnd();
        inputState = InputState::NoInput;
    }
}

} // namespace topfloor
