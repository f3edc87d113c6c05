/*
 * Runs a level in which damage to enemies and their deaths feed the alarm, and ends it through a
 * screen of the takings. Entering the cabin holds it in place and starts the timer for that
 * screen, closing the screen releases the cabin, and the rise starts the timer that finishes the
 * level. With an exit node set, the order of these steps keeps the win behind the result screen.
 */
#include "flow/modes/GameModeGemRush.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/guards/MultipleHealthJohnnyFSM.h"
#include "combat/Damageable.h"
#include "combat/player/FloatingJoystick.h"
#include "economy/MusicPlayer.h"
#include "economy/money/MoneyAdder.h"
#include "flow/bosses/BossFightController.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameplayFlow.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelProgressNodeHandler.h"
#include "flow/levels/LevelStart.h"
#include "framework/SingletonTimer.h"
#include "ui/rewards/UIGemRushScreen.h"

namespace topfloor {
namespace {

/// The pause in the cabin before the takings are shown.
constexpr float resultDelay = 1.5f;
/// How long the strip shows the level as done before the level is won.
constexpr float winDelay = 2.2f;
/// How long the contract's strip stays once the stick has shown up.
constexpr float progressBarDelay = 1;
/// Each alarm stretches the alarm's time by this much, so that after the first hit the level stays alarmed.
constexpr float alertTimeFactor = 100;
// The camera's move in on a gem hoarder's last hit point.
constexpr float lastHitDistance = 0.8f;
constexpr float lastHitSpeed = 0.25f;

} // namespace

void GameModeGemRush::Describe(Fields<GameModeGemRush>& fields) {
    fields.Inherit<GameModeWithEndElevator>();
    fields.Add("levelStart", &GameModeGemRush::levelStart);
    fields.Add("uiGemRushScreen", &GameModeGemRush::uiGemRushScreen);
    fields.Add("enemyCollection", &GameModeGemRush::enemyCollection);
    fields.Add("gameplayFlow", &GameModeGemRush::gameplayFlow);
    fields.Add("alertEnabler", &GameModeGemRush::alertEnabler);
    fields.Add("floatingJoystick", &GameModeGemRush::floatingJoystick);
    fields.Add("levelProgressNode", &GameModeGemRush::levelProgressNode);
    fields.Add("bossFightController", &GameModeGemRush::bossFightController);
}

void GameModeGemRush::Init() {
    GameModeWithEndElevator::Init();
    cameraController = CameraController2::instance;
    musicPlayer = MusicPlayer::instance;
    if (levelProgressNode) {
        if (levelManager->IsTutorial()) {
            levelProgressNode->SetNodeActive(false);
        } else {
            levelProgressNode->ShowProgressBar(false);
        }
    }
    // WatchEnemies is virtual, so a derived mode can replace the alarm with its own reactions and
    // still reuse the rest of Init.
    WatchEnemies();
    enemyCollection->EventPreHit += {&Owner(), [this](EnemyFSM& enemy) { OnPreHit(enemy); }};
    if (floatingJoystick) floatingJoystick->EventAppear += {&Owner(), [this] { DisableProgressBar(); }};
    // The alarm is the level's own: a level without one takes the scene's.
    if (!alertEnabler) alertEnabler = AlertEnabler::instance;
    if (alertEnabler) alertEnabler->SetHasSound(false);
}

void GameModeGemRush::StartLevel() {
    levelStart->StartGameplay();
    // The boss controller is optional and is told of the start only after the gameplay has been
    // started.
    if (bossFightController) bossFightController->OnLevelStart();
}

void GameModeGemRush::Update(float) {}

void GameModeGemRush::WatchEnemies() {
    enemyCollection->EventEnemyDamage += {&Owner(), [this](EnemyFSM& enemy) { Alert(enemy); }};
    // A kill uses the same handler as a hit, so a blow that raises both events stretches the alarm
    // twice.
    enemyCollection->EventEnemyKill += {&Owner(), [this](EnemyFSM& enemy) { Alert(enemy); }};
}

void GameModeGemRush::Alert(EnemyFSM& enemy) {
    if (!alertEnabler) return;
    // The factor applies to the current time, so it compounds: from 3 seconds, the first call
    // gives 300 and the second 30000. The time is set before the alarm is raised, so that the call
    // below already finds the longer one.
    alertEnabler->SetAlertTime(alertEnabler->AlertTime() * alertTimeFactor);
    alertEnabler->Alert(enemy.GetTransform().Position());
}

void GameModeGemRush::OnPreHit(EnemyFSM& enemy) {
    // The close-up depends on the enemy's class and not on how many are left, so each hoarder can
    // trigger it, even early in the level.
    if (!dynamic_cast<GemHoarderFSM*>(&enemy)) return;
    const Ref<Damageable>& hitPoints = enemy.GetDamageable();
    if (!hitPoints || hitPoints->Health() != 1) return;
    if (cameraController) cameraController->ChangeCamDistance(lastHitDistance, lastHitSpeed);
    if (gameplayFlow) gameplayFlow->GoSlowMo();
}

void GameModeGemRush::OnElevatorEnter() {
    GameModeWithEndElevator::OnElevatorEnter();
    // The hold must be set now, because the result screen comes only 1.5 seconds later and the
    // cabin could otherwise be gone by then.
    if (endNode) endNode->ManualRise = true;
    if (musicPlayer) musicPlayer->GoSilent();
    SingletonTimer::AddTimer(resultDelay, {&Owner(), [this] { ShowResult(); }});
}

void GameModeGemRush::ShowResult() {
    // Linked before the screen appears, so that its close cannot be missed. The listener uses the
    // exit unchecked, because it is added only when there is one.
    if (endNode) uiGemRushScreen->EventClose += {&Owner(), [this] { endNode->RiseManually(); }};
    // Without a money adder the takings count as 0 and the screen still appears, since its close
    // is what lets the cabin rise.
    const int collected = MoneyAdder::instance ? MoneyAdder::instance->AnalyticsGoldTotal() : 0;
    uiGemRushScreen->Appear(collected);
}

void GameModeGemRush::OnElevatorRise() {
    GameModeWithEndElevator::OnElevatorRise();
    if (levelProgressNode) levelProgressNode->ShowProgressBar(true);
    // The 2.2 seconds are counted from the rise, so time spent on the result screen does not use
    // them up.
    SingletonTimer::AddTimer(winDelay, {&Owner(), [this] { WinLevel(); }});
}

void GameModeGemRush::WinLevel() {
    levelEndFunctions->FinishLevel();
}

void GameModeGemRush::DisableProgressBar() {
    // The timer starts when the stick shows up, and the node is looked at only when it fires, a
    // second later.
    SingletonTimer::AddTimer(progressBarDelay, {&Owner(), [this] {
                                                    if (levelProgressNode) levelProgressNode->HideProgressBar();
                                                }});
}

} // namespace topfloor
