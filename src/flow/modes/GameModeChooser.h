#pragma once

#include "engine/core/Ref.h"
#include "flow/levels/GameModeType.h"

namespace topfloor {

class BossFightController;
class LevelManager;

/// Decides which rules a level runs under.
class GameModeChooser {
public:
    /// The level's own mode in its contract, a shop room, the boss's rules when the scene holds a boss, or the
    /// ordinary rules.
    static GameModeType ChooseMode(const Ref<BossFightController>& bossFightController,
                                   const Ref<LevelManager>& levelManager);
};

} // namespace topfloor
