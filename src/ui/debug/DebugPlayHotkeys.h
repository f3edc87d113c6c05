#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class GameModeController;
class LevelManager;

/// Where the developer's play keys find the level: its manager and its game modes.
class DebugPlayHotkeys : public Behaviour {
public:
    static void Describe(Fields<DebugPlayHotkeys>& fields);

    Ref<LevelManager> levelManager;
    Ref<GameModeController> gameModeController;
};

} // namespace topfloor
