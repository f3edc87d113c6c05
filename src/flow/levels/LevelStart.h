#pragma once

#include <string_view>

#include "framework/SingletonMono.h"

namespace topfloor {

class Character;
class FloatingJoystick;
class PlayerInventory;
class LevelManager;

/// Prepares the agent as the level starts (a pending reset after a lost level, the inventory, the weapons shown) and
/// starts play. `EventGameStart` is raised once per level, when the agent gets its controls: the signal on which
/// enemies, the interface and the traps begin.
class LevelStart : public SingletonMono<LevelStart> {
public:
    static void Describe(Fields<LevelStart>& fields);

    static constexpr std::string_view runnerKey = "kRunner";

    /// Starts the level under its rules.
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

private:
    void Awake() override;
    void Start() override;
    void OnStartOrvik();
    /// Reports the level's start, by its number over the whole campaign counted from 1.
    void ReportStart();
    void InitGame();
    void InitUI();

    Ref<PlayerInventory> inventory;
    Ref<LevelManager> levelManager;
    bool gameStarted = false;
};

} // namespace topfloor
