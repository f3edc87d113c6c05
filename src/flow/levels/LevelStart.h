#pragma once

#include <string_view>

#include "framework/SingletonMono.h"

namespace topfloor {

class Character;
class FloatingJoystick;
class GameModeController;
class PlayerInventory;
class LevelManager;

/// Prepares the agent as the level starts (a pending reset after a lost level, the inventory, the weapons shown), has
/// the level's mode chosen, and then shows the main menu before a contract's first level or starts the level at once.
/// `EventGameStart` is raised once per level, when the agent gets its controls: the signal on which enemies, the
/// interface and the traps begin.
class LevelStart : public SingletonMono<LevelStart> {
public:
    static void Describe(Fields<LevelStart>& fields);

    static constexpr std::string_view runnerKey = "kRunner";

    /// Starts the level under its rules; the main menu's tap calls it too.
    void StartGame();
    /// Gives the agent its controls and announces play.
    void StartGameplay();
    /// Takes the controls from the agent, and keeps the joystick from showing by itself.
    void StopPlayerControls();
    /// Gives them back.
    void StartPlayerControls();

    bool GameStarted() const { return gameStarted; }

    Event<> EventGameStart;

    Ref<Character> player;
    Ref<FloatingJoystick> joystick;

    /// Shows the banner and the interstitial once the player has been asked to rate the game, and reports the start.
    void OnStartOrvik();
    /// Resets a lost contract, loads the inventory, shows the weapons and chooses the mode.
    void InitGame();
    /// Shows the main menu before a contract's offer, or starts the level at once.
    void InitUI();

private:
    void Awake() override;
    void Start() override;
    /// Reports the level's start, by its number over the whole campaign counted from 1.
    void ReportStart();
    /// The view has opened: the music starts, quietly until play does.
    void OnTransitionOutEnd();

    Ref<GameModeController> gameModeController;
    Ref<PlayerInventory> inventory;
    Ref<LevelManager> levelManager;
    bool gameStarted = false;
};

} // namespace topfloor
