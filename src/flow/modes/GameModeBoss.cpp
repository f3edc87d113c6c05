/*
 * Runs a boss level from events and timers: Init subscribes to the enemy collection and the stick,
 * and the callbacks drive the rest. A boss's death starts a timer, the timer calls WinLevel, and
 * that ends the gameplay and hands over to the reward chain, or to the tutorial's end screen.
 * Listeners and timers are bound to the controller through Owner(), so it must be set before Init.
 */
#include "flow/modes/GameModeBoss.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/bosses/BossBaseFSM.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/player/FloatingJoystick.h"
#include "economy/MusicPlayer.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "flow/bosses/BossFightController.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/GameplayFlow.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelProgressNodeHandler.h"
#include "flow/levels/LevelStart.h"
#include "flow/modes/BossRewardChain.h"
#include "framework/SingletonTimer.h"
#include "ui/contracts/UINewBossKillScreen.h"
#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIConnector.h"
#include "ui/menus/UIBossKillScreen.h"
#include "ui/outfits/UIOutfitScreen.h"
#include "ui/rewards/UIBossRewardScreen.h"

namespace topfloor {
namespace {

/// How long the boss's fall plays before the level is won.
constexpr float winDelay = 1.5f;
/// How long after the stick shows up the boss's health bar comes.
constexpr float hpBarDelay = 1;
/// The camera's distance and easing for the last blow on a boss.
constexpr float lastHitDistance = 0.8f;
constexpr float lastHitSpeed = 0.25f;

} // namespace

void GameModeBoss::Describe(Fields<GameModeBoss>& fields) {
    fields.Inherit<GameMode>();
    fields.Add("levelManager", &GameModeBoss::levelManager);
    fields.Add("levelProgressNode", &GameModeBoss::levelProgressNode);
    fields.Add("levelStart", &GameModeBoss::levelStart);
    fields.Add("_levelEndFunctions", &GameModeBoss::_levelEndFunctions);
    fields.Add("enemyCollection", &GameModeBoss::enemyCollection);
    fields.Add("gameplayFlow", &GameModeBoss::gameplayFlow);
    fields.Add("bossFightController", &GameModeBoss::bossFightController);
    fields.Add("bossHPBar", &GameModeBoss::bossHPBar);
    fields.Add("outfitsManager", &GameModeBoss::outfitsManager);
    fields.Add("uiOutfitScreen", &GameModeBoss::uiOutfitScreen);
    fields.Add("uiBossRewardScreen", &GameModeBoss::uiBossRewardScreen);
    fields.Add("uiBossCardsScreen", &GameModeBoss::uiBossCardsScreen);
    fields.Add("floatingJoystick", &GameModeBoss::floatingJoystick);
}

// The stick and the progress node may be unset, but the enemy collection is used unchecked and
// must be there.
void GameModeBoss::Init() {
    player = GameConnector::Player();
    musicPlayer = MusicPlayer::instance;
    cameraController = CameraController2::instance;
    enemyCollection->EventEnemyKill += {&Owner(), [this](EnemyFSM& enemy) { OnEnemyDeath(enemy); }};
    enemyCollection->EventPreHit += {&Owner(), [this](EnemyFSM& enemy) { OnPreHit(enemy); }};
    if (floatingJoystick) floatingJoystick->EventAppear += {&Owner(), [this] { DisableProgressBar(); }};
    if (levelProgressNode) levelProgressNode->SetNodeActive(false);
}

void GameModeBoss::StartLevel() {
    levelStart->StartGameplay();
    // The boss's bar comes on and its introduction plays.
    if (bossFightController) bossFightController->OnLevelStart();
}

void GameModeBoss::OnPreHit(EnemyFSM& enemy) {
    // The cast gives null for an enemy that is not a boss, so ordinary guards never trigger the
    // close-up.
    if (!dynamic_cast<BossBaseFSM*>(&enemy)) return;
    const Ref<Damageable>& hitPoints = enemy.GetDamageable();
    // The health is read before the blow lands and must be exactly 1: a boss at 2 points is hit at
    // normal speed, and at 1 the camera moves in.
    if (!hitPoints || hitPoints->Health() != 1) return;
    if (cameraController) cameraController->ChangeCamDistance(lastHitDistance, lastHitSpeed);
    if (gameplayFlow) gameplayFlow->GoSlowMo();
}

void GameModeBoss::OnEnemyDeath(EnemyFSM& enemy) {
    if (!dynamic_cast<BossBaseFSM*>(&enemy)) return;
    // The win is only attempted 1.5 seconds after the death; WinLevel then checks the player as it
    // is at that moment.
    SingletonTimer::AddTimer(winDelay, {&Owner(), [this] { WinLevel(); }});
}

void GameModeBoss::WinLevel() {
    // The player may have been lost while the timer ran; in that case the gameplay is not ended
    // here and no reward opens.
    if (!player || !player->IsEnabled()) return;
    _levelEndFunctions->GameplayEnds();
    SetBossFinish();
}

void GameModeBoss::SetBossFinish() {
    if (musicPlayer) musicPlayer->GoSilent();
    if (bossHPBar) bossHPBar->GetObject().SetActive(false);
    // A tutorial level does not go on to the reward chain, even when the connector or its end
    // screen is absent and nothing appears.
    if (levelManager->IsTutorial()) {
        if (UIConnector::instance) {
            if (const Ref<UIBossKillScreen> tutorEnd = UIConnector::GetTutorScreen()) tutorEnd->AppearTutor();
        }
        return;
    }
    // A null proposal is a valid argument: the chain then skips the outfit screen and opens the
    // reward at once.
    OpenBossRewardChain(Owner(), {uiOutfitScreen, uiBossRewardScreen, uiBossCardsScreen, _levelEndFunctions},
                        outfitsManager->GetSkinBuyProposal());
}

void GameModeBoss::DisableProgressBar() {
    if (levelProgressNode) levelProgressNode->HideProgressBar();
    // The level's own bar is hidden at once and the boss's bar follows a second later, so the two
    // do not overlap.
    SingletonTimer::AddTimer(hpBarDelay, {&Owner(), [this] { ShowBossHPBar(); }});
}

void GameModeBoss::ShowBossHPBar() {
    // Runs from a timer, so the connector and its bar are looked up now instead of being kept from
    // Init.
    if (!UIConnector::instance) return;
    if (const Ref<UIBossHPBar> bar = UIConnector::GetBossHPBar()) bar->GetObject().SetActive(true);
}

// Events and timers carry this mode, so a frame has nothing to do.
void GameModeBoss::Update(float) {}

} // namespace topfloor
