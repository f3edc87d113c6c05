#pragma once

#include "flow/modes/GameModeWithEndElevator.h"

namespace topfloor {

class AlertEnabler;
class BossFightController;
class CameraController2;
class EnemyCollection;
class EnemyFSM;
class FloatingJoystick;
class GameplayFlow;
class LevelProgressNodeHandler;
class LevelStart;
class MusicPlayer;
class UIGemRushScreen;

/// A bonus level full of gem carriers: the alarm is silent, but every hit or kill alarms the whole level for good.
/// The coins gathered are paid on the result screen at the exit, before its cabin rises.
class GameModeGemRush : public GameModeWithEndElevator {
public:
    static void Describe(Fields<GameModeGemRush>& fields);

    void Init() override;
    /// Play starts with the camera's flight over the gem carriers.
    void StartLevel() override;
    void Update(float delta) override;
    void WinLevel() override;
    /// The cabin waits for the result screen, which comes 1.5 s after the agent went in.
    void OnElevatorEnter() override;
    /// The contract's strip shows the level as done, and the level is won 2.2 s later.
    void OnElevatorRise() override;

protected:
    /// What the mode makes of the enemies' blows and deaths: here, each alarms the level.
    virtual void WatchEnemies();

    Ref<EnemyCollection> enemyCollection;

private:
    /// Each hit or kill stretches the alarm's time a hundredfold and raises the alarm where it happened.
    void Alert(EnemyFSM& enemy);
    /// The blow that is about to take a gem hoarder's last hit point plays in slow motion.
    void OnPreHit(EnemyFSM& enemy);
    void DisableProgressBar();
    void ShowResult();

    Ref<LevelStart> levelStart;
    Ref<UIGemRushScreen> uiGemRushScreen;
    Ref<GameplayFlow> gameplayFlow;
    Ref<AlertEnabler> alertEnabler;
    Ref<FloatingJoystick> floatingJoystick;
    Ref<LevelProgressNodeHandler> levelProgressNode;
    Ref<BossFightController> bossFightController;
    Ref<CameraController2> cameraController;
    Ref<MusicPlayer> musicPlayer;
};

} // namespace topfloor
