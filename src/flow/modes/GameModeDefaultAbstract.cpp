/*
 * Runs the ordinary level from its optional offer to the exit. StartLevel either begins play at
 * once or opens the offer, whose close event begins it instead. Entering the cabin leads to
 * AfterGameplayEnds, and the cabin's rise starts the timer that wins the level; at the tutorial's
 * end the rise is held back until the closing screens are done. Init must run first, since it
 * fetches the camera and the music player and fills in screens the level left unset.
 */
#include "flow/modes/GameModeDefaultAbstract.h"

#include <stdexcept>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "combat/Damageable.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/MusicPlayer.h"
#include "economy/offers/ProposalManager.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/GameplayFlow.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelProgressNodeHandler.h"
#include "flow/levels/LevelStart.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/menus/UIBossKillScreen.h"
#include "ui/menus/UIRateUsScreen.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {
namespace {

constexpr std::string_view startProposalPlace = "start_proposal";
// How the camera frames the agent for the contract's offer: its speed and its distance.
constexpr float proposalCamSpeed = 0.8f;
constexpr float proposalCamDistance = 1.5f;
// The camera's move in on the level's last blow.
constexpr float lastBlowDistance = 0.8f;
constexpr float lastBlowSpeed = 0.25f;
/// How long the contract's strip stays once the stick has shown up, and the pause before the tutorial's last screens.
constexpr float afterwardsDelay = 1;

} // namespace

void GameModeDefaultAbstract::Describe(Fields<GameModeDefaultAbstract>& fields) {
    fields.Inherit<GameModeWithEndElevator>();
    fields.Add("joystick", &GameModeDefaultAbstract::joystick);
    fields.Add("floatingJoystick", &GameModeDefaultAbstract::floatingJoystick);
    fields.Add("proposalManager", &GameModeDefaultAbstract::proposalManager);
    fields.Add("uiGameMenu", &GameModeDefaultAbstract::uiGameMenu);
    fields.Add("uiProposalScreen", &GameModeDefaultAbstract::uiProposalScreen);
    fields.Add("gameplayFlow", &GameModeDefaultAbstract::gameplayFlow);
    fields.Add("enemyCollection", &GameModeDefaultAbstract::enemyCollection);
    fields.Add("levelStart", &GameModeDefaultAbstract::levelStart);
    fields.Add("tutorScreen", &GameModeDefaultAbstract::tutorScreen);
    fields.Add("uiRateUs", &GameModeDefaultAbstract::uiRateUs);
    fields.Add("levelProgressNode", &GameModeDefaultAbstract::levelProgressNode);
}

void GameModeDefaultAbstract::Init() {
    GameModeWithEndElevator::Init();
    playerStats = GameConnector::PlayerStats();
    cameraController = CameraController2::instance;
    musicPlayer = MusicPlayer::instance;
    // A manager named by the level is kept; the shared instance only fills the gap.
    if (!proposalManager) proposalManager = ProposalManager::instance;
    // The screens live on the shared canvas; a level that names none takes those of its registry.
    if (UIConnector::instance) {
        if (!uiGameMenu) uiGameMenu = UIConnector::GetGameMenu();
        if (!tutorScreen) tutorScreen = UIConnector::GetTutorScreen();
        if (!uiRateUs) uiRateUs = UIConnector::GetRateUs();
        if (!uiProposalScreen) uiProposalScreen = UIConnector::GetProposalScreen();
    }
    enemyCollection->EventPreHit += {&Owner(), [this](EnemyFSM& enemy) { OnPreHit(enemy); }};
    if (floatingJoystick) floatingJoystick->EventAppear += {&Owner(), [this] { DisableProgressBar(); }};
    if (levelProgressNode) {
        if (levelManager->IsTutorial()) {
            levelProgressNode->SetNodeActive(false);
        } else {
            // The flag tells whether the level counts as done: false here at the start, true in
            // AfterGameplayEnds.
            levelProgressNode->ShowProgressBar(false);
        }
    }
}

bool GameModeDefaultAbstract::ProposalDue() const {
    // All three conditions must hold. With a unique proposal, pack 2 at level 0 gets the offer,
    // while pack 2 at level 1 and pack 0 at level 0 do not.
    return LevelManager::isProposalUnique() && levelManager->currentLevel == 0 && levelManager->currentPack > 0;
}

void GameModeDefaultAbstract::StartLevel() {
    if (ProposalDue()) {
        // The camera only frames the agent for now. StartGame and StartGameplay are left to
        // CloseProposalScreen, so play waits for the offer to close.
        cameraController->SetProposalGameplay(proposalCamSpeed, proposalCamDistance);
        ShowProposalScreen(false, std::string(startProposalPlace));
        return;
    }
    cameraController->StartGame();
    levelStart->StartGameplay();
}

void GameModeDefaultAbstract::ShowProposalScreen(bool shop, const std::string& place) {
    if (joystick) joystick->GetObject().SetActive(false);
    if (uiGameMenu) uiGameMenu->GetObject().SetActive(false);
    // On this path only the screen's close event starts play, so a missing manager or screen
    // raises an error instead of leaving the level waiting forever.
    if (!proposalManager || !uiProposalScreen)
        throw std::logic_error("The contract's offer needs the offer manager and its screen");
    proposalManager->ShowScreen(shop, place);
    uiProposalScreen->EventClose += {&Owner(), [this] { CloseProposalScreen(); }};
}

// Makes the two calls that StartLevel left out when it opened the offer, after saving the agent's
// health and armour.
void GameModeDefaultAbstract::CloseProposalScreen() {
    if (playerStats) playerStats->SaveHealthArmor();
    cameraController->StartGame();
    levelStart->StartGameplay();
}

void GameModeDefaultAbstract::OnPreHit(EnemyFSM& enemy) {
    const Ref<Damageable>& health = enemy.GetDamageable();
    // Both numbers must be exactly 1: one enemy left, with one hit point. With 2 enemies left, or
    // the last one at 2 points, the blow plays at normal speed.
    if (enemyCollection->GetEnemiesLeft() != 1 || !health || health->Health() != 1) return;
    if (cameraController) cameraController->ChangeCamDistance(lastBlowDistance, lastBlowSpeed);
    if (gameplayFlow) gameplayFlow->GoSlowMo();
}

void GameModeDefaultAbstract::DisableProgressBar() {
    SingletonTimer::AddTimer(afterwardsDelay, {&Owner(), [this] {
                                                   // The node is checked when the timer fires, so a
                                                   // level without one simply lets the timer run out.
                                                   if (levelProgressNode) levelProgressNode->HideProgressBar();
                                               }});
}

void GameModeDefaultAbstract::OnElevatorEnter() {
    // The base class's handling goes first, because AfterGameplayEnds is meant to follow the end
    // of the gameplay.
    GameModeWithEndElevator::OnElevatorEnter();
    AfterGameplayEnds();
}

void GameModeDefaultAbstract::AfterGameplayEnds() {
    const bool last = levelManager->IsLastLevel();
    if (levelManager->IsTutorial()) {
        // The tutorial's earlier levels have no closing screens, and their strip was switched off
        // in Init.
        if (!last) return;
        // The tutorial's end: the rate-us popup the first time, then the tutorial-end screen, then the cabin rises.
        if (musicPlayer) musicPlayer->GoSilent();
        // Set before any screen opens, so that the cabin waits for RiseManually, which is called
        // here only when the tutorial-end screen closes.
        endNode->ManualRise = true;
        const Ref<LevelEndNode> exit = endNode;
        tutorScreen->EventClose += {&Owner(), [exit] { exit->RiseManually(); }};
        // The links are made from last to first: the popup's close opens the tutorial-end screen,
        // whose close lifts the cabin. Both are in place before the timer opens the first screen,
        // so no close goes unheard.
        uiRateUs->EventClose += {&Owner(), [this] { tutorScreen->AppearTutor(); }};
        SingletonTimer::AddTimer(afterwardsDelay, {&Owner(), [this] {
                                                       // Asked when the timer fires. If the popup has been
                                                       // shown before, the chain is entered one step later,
                                                       // at the tutorial-end screen.
                                                       if (UIRateUsScreen::IsRateShown()) {
                                                           tutorScreen->AppearTutor();
                                                       } else {
                                                           uiRateUs->ShowRatePopup();
                                                       }
                                                   }});
        return;
    }
    // The strip returns only between levels: after the contract's last one it stays hidden.
    if (!last && levelProgressNode) levelProgressNode->ShowProgressBar(true);
}

void GameModeDefaultAbstract::OnElevatorRise() {
    GameModeWithEndElevator::OnElevatorRise();
    // The second is counted from the rise, not from the entry, so at the tutorial's end the time
    // spent on the closing screens comes before it.
    SingletonTimer::AddTimer(afterwardsDelay, {&Owner(), [this] { WinLevel(); }});
}

void GameModeDefaultAbstract::WinLevel() {
    levelEndFunctions->FinishLevel();
}

// Nothing is polled per frame; listeners and timers move the level on.
void GameModeDefaultAbstract::Update(float) {}

} // namespace topfloor
