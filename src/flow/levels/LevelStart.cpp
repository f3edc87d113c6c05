#include "flow/levels/LevelStart.h"

#include "combat/player/Character.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/IngameSettings.h"
#include "economy/MusicPlayer.h"
#include "economy/OrvikWrapper.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "flow/bosses/BossFightController.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEventWrapper.h"
#include "flow/levels/LevelManager.h"
#include "flow/modes/GameModeChooser.h"
#include "flow/modes/GameModeController.h"
#include "flow/startup/CoreSceneLoader.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/menus/UIRateUsScreen.h"
#include "ui/menus/UITransition.h"

namespace topfloor {
namespace {

constexpr float startReportDelay = 0.1f;

} // namespace

void LevelStart::Describe(Fields<LevelStart>& fields) {
    fields.Add("gameModeController", &LevelStart::gameModeController);
    fields.Add("inventory", &LevelStart::inventory);
    fields.Add("joystick", &LevelStart::joystick);
    fields.Add("levelManager", &LevelStart::levelManager);
}

void LevelStart::Awake() {
    // The shared canvas stays off beside scenes that are not levels, so that it neither covers nor catches their
    // touches.
    if (const Ref<Scene> core = CoreSceneLoader::LoadedCoreScene()) {
        for (const Ref<SceneObject>& root : core->Roots()) {
            if (root->GetComponent<Canvas>()) root->SetActive(true);
        }
    }
}

void LevelStart::Start() {
    player = GameConnector::Player();
    if (!joystick && Joystick::instance) joystick = Joystick::instance.As<FloatingJoystick>();
    if (!inventory) inventory = PlayerInventory::instance;
    if (!levelManager) levelManager = LevelManager::instance;
    if (!gameModeController) gameModeController = GameModeController::instance;
    OnStartOrvik();
    InitGame();
    InitUI();
}

void LevelStart::OnStartOrvik() {
    // Adverts wait until the player has been asked to rate the game once.
    if (UIRateUsScreen::IsRateShown()) {
        OrvikWrapper::ShowBanner();
        OrvikWrapper::ShowInterstitial("ad_interstitial_endlevel");
    }
    SingletonTimer::AddTimer(startReportDelay, {this, &LevelStart::ReportStart});
}

void LevelStart::ReportStart() {
    if (levelManager) LevelEventWrapper::TrackLevelStarted(levelManager->GetLevelN() + 1);
}

void LevelStart::InitGame() {
    const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
    if (Prefs::GetInt(runnerKey, 0) == 1) {
        // The last level was lost and the game left on the death screen: the contract starts afresh.
        if (stats) stats->ResetState();
        if (inventory) inventory->Clear();
        Prefs::SetInt(runnerKey, 0);
    }
    if (inventory) inventory->Load();
    if (const Ref<CharacterCustomization> outfit = GameConnector::PlayerCustomization()) {
        // With the switch button, the agent starts with its default weapon; otherwise with the secondary one.
        outfit->UpdateWeapons(!RemoteConfigInitter::HasButton());
    }
    const Ref<UITransition> transition = UIConnector::instance ? UIConnector::GetTransition() : nullptr;
    if (transition) {
        transition->EventOutEnd += {this, &LevelStart::OnTransitionOutEnd};
    } else {
        // Without a transition to wait for, the view is open already.
        OnTransitionOutEnd();
    }
    if (gameModeController)
        gameModeController->InitGameMode(GameModeChooser::ChooseMode(BossFightController::instance, levelManager));
}

void LevelStart::OnTransitionOutEnd() {
    if (!MusicPlayer::instance) return;
    MusicPlayer::instance->PlayTheMusicOnce();
    if (!gameStarted) MusicPlayer::instance->GoSilent();
}

void LevelStart::InitUI() {
    SingletonHaptic::hasHaptic = Prefs::GetInt(IngameSettings::vibroMutedKey, 0) != 1;
    const Ref<UIMainMenu2> menu = UIConnector::instance ? UIConnector::GetMainMenu() : nullptr;
    // The main menu comes before a contract's first level, while the contract's offer is still due; its tap starts
    // the level.
    if (menu && levelManager && levelManager->currentLevel == 0 && LevelManager::isProposalUnique() &&
        !levelManager->IsTutorial()) {
        menu->GetObject().SetActive(true);
        menu->Appear();
        return;
    }
    if (menu) menu->GetObject().SetActive(false);
    StartGame();
}

void LevelStart::StartGame() {
    if (RemoteConfigInitter::WeaponAutoReload() && inventory) {
        const Ref<PlayerWeapon> weapon = inventory->GetSecondaryWeaponSlot().GetItem().As<PlayerWeapon>();
        const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
        if (weapon && stats && weapon->GetMaxAmmo() != inventory->GetAmmo()) stats->ResetAmmo(weapon);
    }
    if (gameModeController) {
        gameModeController->StartLevel();
    } else {
        // A scene without modes, such as a developer's room, plays at once.
        StartGameplay();
    }
}

void LevelStart::StartGameplay() {
    StartPlayerControls();
    gameStarted = true;
    EventGameStart();
    if (MusicPlayer::instance) MusicPlayer::instance->GoNormal();
    if (UIConnector::instance) {
        if (const Ref<UIGameMenu> hud = UIConnector::GetGameMenu()) hud->Appear();
    }
}

void LevelStart::StopPlayerControls() {
    if (joystick) joystick->SetAutoAppear(false);
    if (player) player->SetEnabled(false);
}

void LevelStart::StartPlayerControls() {
    if (player) player->SetEnabled(true);
    if (joystick) {
        joystick->GetObject().SetActive(true);
        joystick->CheckAppearance();
    }
}

} // namespace topfloor
