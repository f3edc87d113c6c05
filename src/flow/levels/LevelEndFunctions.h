#pragma once

#include "framework/SingletonMono.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Ends the level: when the agent reaches the exit it stops play, tells the world, and saves the next level at once,
/// before any result screen; when the agent dies it stops play and pulls the saved progress back to the contract's
/// start.
class LevelEndFunctions : public SingletonMono<LevelEndFunctions> {
public:
    static void Describe(Fields<LevelEndFunctions>& fields);

    /// Play has stopped because the level was won.
    Event<> EventGameplayFinished;
    /// Raised right after the controls are taken away.
    Event<> EventLevelEnd;

    /// Stops play at the exit, and saves the progress of a won level.
    void GameplayEnds();
    /// Saves the next level and reports the completed one.
    void ProceedLevelProgress();
    /// Loads the next level once its result screens are done.
    void FinishLevel();
    void EndLevel();
    /// Stops play after the agent's death, and records the loss.
    void LoseGame();

    bool GameplayEnded() const { return gameplayEnded; }

private:
    void Start() override;
    void OnPlayerDeath();
    void FreezeCamera();

    IntegerReference killsN;
    bool gameplayEnded = false;
    bool levelIncreased = false;
};

} // namespace topfloor
