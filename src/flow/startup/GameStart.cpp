/*
 * Polls the SDK once a frame and leaves the boot scene once it is initialized.
 */
#include "flow/startup/GameStart.h"

#include "engine/scene/Scenes.h"
#include "sdk/Sdk.h"

namespace topfloor {

void GameStart::Awake() {
    StartRoutine(StartGame());
}

Routine GameStart::StartGame() {
    while (!Sdk::IsInitialized()) co_await NextFrame{};
    Scenes::Load(1);
}

} // namespace topfloor
