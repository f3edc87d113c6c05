#pragma once

#include "flow/modes/GameMode.h"

namespace topfloor {

class CharacterCustomization;
class LevelEndFunctions;
class LevelEndNode;
class LevelManager;

/// A mode whose level ends at an exit: entering the exit ends the gameplay, and the exit's leaving takes the agent's
/// shadows away.
class GameModeWithEndElevator : public GameMode {
public:
    static void Describe(Fields<GameModeWithEndElevator>& fields);

    /// Finds the exit and listens to it.
    void Init() override;
    /// The agent went inside the exit.
    virtual void OnElevatorEnter();
    /// The exit has begun to leave.
    virtual void OnElevatorRise();

protected:
    Ref<LevelManager> levelManager;
    Ref<LevelEndFunctions> levelEndFunctions;
    Ref<LevelEndNode> endNode;
    Ref<CharacterCustomization> playerCustomization;
};

} // namespace topfloor
