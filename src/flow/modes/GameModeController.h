#pragma once

#include <memory>
#include <vector>

#include "flow/levels/GameModeType.h"
#include "flow/modes/GameMode.h"
#include "framework/SingletonMono.h"

namespace topfloor {

/// Holds the modes that a level can run under, makes the chosen one active as the level starts, and passes it the
/// start, the frames and the win.
class GameModeController : public SingletonMono<GameModeController> {
public:
    static void Describe(Fields<GameModeController>& fields);

    /// Makes the mode of `type` active and initialises it.
    void InitGameMode(GameModeType type);
    /// The first mode of `type`; throws when there is none.
    GameMode& GetMode(GameModeType type);
    void StartLevel();
    void WinLevel();
    /// Throws while no mode is active.
    GameModeType GetActiveModeType() const;

    GameMode* Active() const { return active; }

private:
    void Update() override;

    std::vector<std::unique_ptr<GameMode>> gameModes;
    GameMode* active = nullptr;
};

} // namespace topfloor
