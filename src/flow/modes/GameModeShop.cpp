/*
 * Plays a shop room as a timed sequence instead of a fight. StartLevel either finishes the level
 * at once or blocks the joystick, moves the camera and sets a timer; the timer opens the offer
 * screen, and closing that screen saves the agent's state and wins the level. Init must run first,
 * since it finds the camera, the stats and any offer objects not set through the fields.
 */
#include "flow/modes/GameModeShop.h"

#include <stdexcept>

#include "combat/player/FloatingJoystick.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/offers/ProposalManager.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {
namespace {

// How the camera frames the agent in the room: its speed and its distance.
constexpr float shopCamSpeed = 0.7f;
constexpr float shopCamDistance = 2;
/// How long the agent looks round the room before the offer opens.
constexpr float offerDelay = 2.8f;

} // namespace

void GameModeShop::Describe(Fields<GameModeShop>& fields) {
    fields.Inherit<GameMode>();
    fields.Add("levelManager", &GameModeShop::levelManager);
    fields.Add("joystick", &GameModeShop::joystick);
    fields.Add("_levelEndFunctions", &GameModeShop::_levelEndFunctions);
    fields.Add("uiGameMenu", &GameModeShop::uiGameMenu);
    fields.Add("proposalManager", &GameModeShop::proposalManager);
    fields.Add("uiProposalScreen", &GameModeShop::uiProposalScreen);
}

void GameModeShop::Init() {
    playerStats = GameConnector::PlayerStats();
    cameraController = CameraController2::instance;
    // A manager or screen set through the fields wins over the shared one.
    if (!proposalManager) proposalManager = ProposalManager::instance;
    if (!uiProposalScreen && UIConnector::instance) uiProposalScreen = UIConnector::GetProposalScreen();
}

void GameModeShop::StartLevel() {
    shopNumber = levelManager->CurrentShopNumber();
    // The first level of every pack but the first counts as an offer room too: pack 1, level 0
    // qualifies, while pack 0, level 0 does so only if IsShop() says so.
    const bool offerRoom = levelManager->IsShop() || (levelManager->currentLevel == 0 && levelManager->currentPack > 0);
    if (LevelManager::isProposalUnique() && offerRoom) {
        if (joystick) joystick->blockInput = true;
        if (cameraController) cameraController->SetProposalGameplay(shopCamSpeed, shopCamDistance);
        SingletonTimer::AddTimer(offerDelay, {&Owner(), [this] { ShowShop(); }});
        return;
    }
    _levelEndFunctions->FinishLevelInstantly();
}

void GameModeShop::ShowShop() {
    // Room 2 gives the place "weapon_room2".
    ShowProposalScreen(true, std::string(shopPlace) + std::to_string(shopNumber));
}

void GameModeShop::ShowProposalScreen(bool shop, const std::string& place) {
    if (joystick) joystick->GetObject().SetActive(false);
    if (uiGameMenu) uiGameMenu->GetObject().SetActive(false);
    // Checked only when an offer is about to open, so a room that is skipped needs neither.
    if (!proposalManager || !uiProposalScreen)
        throw std::logic_error("A shop room needs the offer manager and its screen");
    proposalManager->ShowScreen(shop, place);
    uiProposalScreen->EventClose += {&Owner(), [this] { CloseProposalScreen(); }};
}

void GameModeShop::CloseProposalScreen() {
    // Saved before WinLevel, so that health and armour are stored by the time the level finishes.
    if (playerStats) playerStats->SaveHealthArmor();
    if (cameraController) cameraController->StartGame();
    WinLevel();
}

void GameModeShop::WinLevel() {
    _levelEndFunctions->FinishLevel();
}

// Nothing to do per frame: the timer and the close event drive the room.
void GameModeShop::Update(float) {}

} // namespace topfloor
