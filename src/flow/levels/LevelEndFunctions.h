#pragma once

#include "framework/SingletonMono.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Ends the level: when the agent reaches the exit it stops play, tells the world, and saves the next level at once,
/// before any result screen; when the agent dies it stops play, pulls the saved progress back to the contract's start
/// and opens the death screen, from which the player continues the level or restarts the contract. A level is lost at
/// most once, and not at all once its gameplay has ended in a win.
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
    /// Closes the view and loads the next level, once the result screens are done.
    void FinishLevel();
    /// Loads the next level at once, with no transition.
    void FinishLevelInstantly();
    /// Loads the next level, or the one already saved after IncreaseLevelData.
    void EndLevel();
    /// Takes over the saved progress, which is already a level ahead, so that EndLevel does not advance again.
    void IncreaseLevelData();
    /// Stops play after the agent's death, records the loss and opens the death screen.
    void LoseGame();
    /// Plays the lost level again, with the contract's progress restored; after a watched advert.
    void ContinueLevelOnDeath();
    /// Restarts the contract from its first level with an empty inventory, after an interstitial.
    void RestartContractOnDeath();

    bool GameplayEnded() const { return gameplayEnded; }
    bool LevelLost() const { return levelLost; }

private:
    void Start() override;
    void OnPlayerDeath();
    void FreezeCamera();
    void OnTransitionInEnd();
    void OnRestartAdvertClosed();

    IntegerReference killsN;
    bool gameplayEnded = false;
    bool levelIncreased = false;
    bool levelLost = false;
};

} // namespace topfloor
