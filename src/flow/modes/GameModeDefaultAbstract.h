#pragma once

#include <string>

#include "flow/modes/GameModeWithEndElevator.h"

namespace topfloor {

class CameraController2;
class EnemyCollection;
class EnemyFSM;
class FloatingJoystick;
class GameplayFlow;
class LevelProgressNodeHandler;
class LevelStart;
class MusicPlayer;
class PlayerStatsHandler;
class ProposalManager;
class UIBossKillScreen;
class UIGameMenu;
class UIProposalScreen;
class UIRateUsScreen;

/// The ordinary level: the contract's offer before its first level, play, the last kill in slow motion, and the exit.
/// The tutorial's last level ends with the rate-us popup and the tutorial-end screen before the cabin rises.
class GameModeDefaultAbstract : public GameModeWithEndElevator {
public:
    static void Describe(Fields<GameModeDefaultAbstract>& fields);

    void Init() override;
    void StartLevel() override;
    void Update(float delta) override;
    void WinLevel() override;
    void OnElevatorEnter() override;
    void OnElevatorRise() override;

    /// Hides the controls and the display, and opens the offer screen at `place`.
    void ShowProposalScreen(bool shop, const std::string& place);
    /// The offer is done: keeps what it gave the agent and starts play.
    void CloseProposalScreen();

protected:
    /// The agent has begun an attack on `enemy`: the level's last blow plays in slow motion.
    virtual void OnPreHit(EnemyFSM& enemy);
    /// The stick showed up: the contract's strip goes a second later.
    void DisableProgressBar();
    /// What follows the end of the gameplay at the exit: the tutorial's last screens, or the contract's strip marked
    /// done; a mode that ends the gameplay its own way calls it after.
    void AfterGameplayEnds();
    /// Whether the contract's offer comes before this level.
    bool ProposalDue() const;

    Ref<FloatingJoystick> joystick;
    Ref<FloatingJoystick> floatingJoystick;
    Ref<ProposalManager> proposalManager;
    Ref<UIGameMenu> uiGameMenu;
    Ref<UIProposalScreen> uiProposalScreen;
    Ref<GameplayFlow> gameplayFlow;
    Ref<EnemyCollection> enemyCollection;
    Ref<LevelStart> levelStart;
    Ref<UIBossKillScreen> tutorScreen;
    Ref<UIRateUsScreen> uiRateUs;
    Ref<LevelProgressNodeHandler> levelProgressNode;
    Ref<MusicPlayer> musicPlayer;
    Ref<PlayerStatsHandler> playerStats;
    Ref<CameraController2> cameraController;
};

} // namespace topfloor
