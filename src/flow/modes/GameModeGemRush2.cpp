#include "flow/modes/GameModeGemRush2.h"

#include <string>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/guards/MultipleHealthJohnnyFSM.h"
#include "combat/Damageable.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/FloatingJoystick.h"
#include "economy/MusicPlayer.h"
#include "economy/money/MoneyAdder.h"
#include "engine/render/Sprite.h"
#include "flow/bosses/BossFightController.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/GameplayFlow.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelProgressNodeHandler.h"
#include "flow/levels/LevelStart.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIGoalCounter.h"
#include "ui/rewards/UIGemRushScreen.h"

namespace topfloor {
namespace {

/// The pause in the cabin before the takings are shown.
constexpr float resultDelay = 1.5f;
/// How long the strip shows the level as done before the level is won.
constexpr float winDelay = 2.2f;
/// How long the contract's strip stays once the stick has shown up.
constexpr float progressBarDelay = 1;
// The camera's move in on a gem hoarder's last hit point.
constexpr float lastHitDistance = 0.8f;
constexpr float lastHitSpeed = 0.25f;

} // namespace

void GameModeGemRush2::Describe(Fields<GameModeGemRush2>& fields) {
    fields.Inherit<GameModeWithEndElevator>();
    fields.Add("levelStart", &GameModeGemRush2::levelStart);
    fields.Add("uiGemRushScreen", &GameModeGemRush2::uiGemRushScreen);
    fields.Add("enemyCollection", &GameModeGemRush2::enemyCollection);
    fields.Add("gameplayFlow", &GameModeGemRush2::gameplayFlow);
    fields.Add("alertEnabler", &GameModeGemRush2::alertEnabler);
    fields.Add("floatingJoystick", &GameModeGemRush2::floatingJoystick);
    fields.Add("levelProgressNode", &GameModeGemRush2::levelProgressNode);
    fields.Add("bossFightController", &GameModeGemRush2::bossFightController);
    fields.Add("uiGoalCounter", &GameModeGemRush2::uiGoalCounter);
    fields.Add("widgetIcon", &GameModeGemRush2::widgetIcon);
}

void GameModeGemRush2::Init() {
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
    if (uiGoalCounter) {
        uiGoalCounter->GetObject().SetActive(true);
        uiGoalCounter->SetSprite(widgetIcon);
        uiGoalCounter->SetCounterText(std::to_string(EnemyCollection::AllEnemies().size()));
    }
    enemyCollection->EventEnemyKill += {&Owner(), [this](EnemyFSM& enemy) { OnKill(enemy); }};
    enemyCollection->EventPreHit += {&Owner(), [this](EnemyFSM& enemy) { OnPreHit(enemy); }};
    if (floatingJoystick) floatingJoystick->EventAppear += {&Owner(), [this] { DisableProgressBar(); }};
    // The alarm is the level's own: a level without one takes the scene's.
    if (!alertEnabler) alertEnabler = AlertEnabler::instance;
    if (alertEnabler) alertEnabler->SetHasSound(false);
    // Among so many guards the agent would crawl the whole level through.
    if (GameConnector::instance && GameConnector::PlayerAttacker()) GameConnector::PlayerAttacker()->Crawling = false;
}

void GameModeGemRush2::StartLevel() {
    levelStart->StartGameplay();
    if (bossFightController) bossFightController->OnLevelStart();
}

void GameModeGemRush2::Update(float) {}

void GameModeGemRush2::OnKill(EnemyFSM&) {
    if (!uiGoalCounter) return;
    uiGoalCounter->SetCounterText(std::to_string(enemyCollection->GetEnemiesLeft()));
    uiGoalCounter->StartTextAnim({&Owner(), [this] { OnCounterAnimEnd(); }});
}

void GameModeGemRush2::OnCounterAnimEnd() {
    if (enemyCollection->GetEnemiesLeft() == 0) uiGoalCounter->TickAppears();
}

void GameModeGemRush2::OnPreHit(EnemyFSM& enemy) {
    if (!dynamic_cast<GemHoarderFSM*>(&enemy)) return;
    const Ref<Damageable>& hitPoints = enemy.GetDamageable();
    if (!hitPoints || hitPoints->Health() != 1) return;
    if (cameraController) cameraController->ChangeCamDistance(lastHitDistance, lastHitSpeed);
    if (gameplayFlow) gameplayFlow->GoSlowMo();
}

void GameModeGemRush2::OnElevatorEnter() {
    GameModeWithEndElevator::OnElevatorEnter();
    if (endNode) endNode->ManualRise = true;
    if (musicPlayer) musicPlayer->GoSilent();
    SingletonTimer::AddTimer(resultDelay, {&Owner(), [this] { ShowResult(); }});
}

void GameModeGemRush2::ShowResult() {
    if (endNode) uiGemRushScreen->EventClose += {&Owner(), [this] { endNode->RiseManually(); }};
    const int collected = MoneyAdder::instance ? MoneyAdder::instance->AnalyticsGoldTotal() : 0;
    uiGemRushScreen->Appear(collected);
}

void GameModeGemRush2::OnElevatorRise() {
    GameModeWithEndElevator::OnElevatorRise();
    if (levelProgressNode) levelProgressNode->ShowProgressBar(true);
    SingletonTimer::AddTimer(winDelay, {&Owner(), [this] { WinLevel(); }});
}

void GameModeGemRush2::WinLevel() {
    levelEndFunctions->FinishLevel();
}

void GameModeGemRush2::DisableProgressBar() {
    SingletonTimer::AddTimer(progressBarDelay, {&Owner(), [this] {
                                                    if (levelProgressNode) levelProgressNode->HideProgressBar();
                                                }});
}

} // namespace topfloor
