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
class Sprite;
class UIGoalCounter;
class MusicPlayer;
class UIGemRushScreen;

/// The second kind of gem rush: the goal counter shows the enemies left, the alarm is silent, and the agent does not
/// crawl near enemies. The coins gathered are paid on the result screen at the exit, before its cabin rises.
class GameModeGemRush2 : public GameModeWithEndElevator {
public:
    static void Describe(Fields<GameModeGemRush2>& fields);

    void Init() override;
    /// Play starts with the camera's flight over the gem carriers.
    void StartLevel() override;
    void Update(float delta) override;
    void WinLevel() override;
    /// The cabin waits for the result screen, which comes 1.5 s after the agent went in.
    void OnElevatorEnter() override;
    /// The contract's strip shows the level as done, and the level is won 2.2 s later.
    void OnElevatorRise() override;

private:
    /// The counter shows the enemies left, and a tick once the last one is down.
    void OnKill(EnemyFSM& enemy);
    void OnCounterAnimEnd();
    /// The blow that is about to take a gem hoarder's last hit point plays in slow motion.
    void OnPreHit(EnemyFSM& enemy);
    void DisableProgressBar();
    void ShowResult();

    Ref<LevelStart> levelStart;
    Ref<UIGemRushScreen> uiGemRushScreen;
    Ref<EnemyCollection> enemyCollection;
    Ref<GameplayFlow> gameplayFlow;
    Ref<AlertEnabler> alertEnabler;
    Ref<FloatingJoystick> floatingJoystick;
    Ref<LevelProgressNodeHandler> levelProgressNode;
    Ref<BossFightController> bossFightController;
    Ref<UIGoalCounter> uiGoalCounter;
    Ref<Sprite> widgetIcon;
    Ref<CameraController2> cameraController;
    Ref<MusicPlayer> musicPlayer;
};

} // namespace topfloor
