/*
 * Carries a level from its last moment of play to the next scene load. A win runs through
 * GameplayEnds, which saves, then FinishLevel or FinishLevelInstantly, which load through
 * EndLevel. A loss enters at OnPlayerDeath, goes through LoseGame and leaves by
 * ContinueLevelOnDeath or RestartContractOnDeath. The flags gameplayEnded, levelLost and
 * levelIncreased guard these paths against saving, losing or advancing twice. LevelManager keeps
 * the finished level in memory while the preferences already hold what comes next.
 */
#include "flow/levels/LevelEndFunctions.h"

#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/player/Joystick.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/player/PlayerTargetUnit.h"
#include "economy/MusicPlayer.h"
#include "economy/OrvikWrapper.h"
#include "economy/PlayerInventory.h"
#include "economy/money/MoneyAdder.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEventWrapper.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "flow/props/ChunksManager.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIConnector.h"
#include "ui/menus/UIDeathScreen.h"
#include "ui/menus/UIRateUsScreen.h"
#include "ui/menus/UITransition.h"

namespace topfloor {
namespace {

/// How long the camera goes on following the falling body before the view freezes.
constexpr float deathCameraTime = 1.2f;

} // namespace

void LevelEndFunctions::Describe(Fields<LevelEndFunctions>& fields) {
    fields.Add("killsN", &LevelEndFunctions::killsN);
}

void LevelEndFunctions::Start() {
    // Subscribed as the level starts, before the extra-life perk, which clears willRevive in its own handler.
    if (const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats()) {
        stats->EventDeath += {this, &LevelEndFunctions::OnPlayerDeath};
    }
}

void LevelEndFunctions::OnPlayerDeath() {
    const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
    if (stats && stats->WillRevive()) {
        // The extra life saves the agent, but the chunk still counts as failed.
        if (ChunksManager::instance) ChunksManager::instance->Failed();
        return;
    }
    const Ref<Character> player = GameConnector::Player();
    if (CameraController2::instance && player && player->RootBone()) {
        CameraController2::instance->target = player->RootBone();
    }
    LoseGame();
}

// The flag goes first, so handlers of both events already see GameplayEnded() as true, and a death
// they cause cannot get past LoseGame's guard. Saving comes last, so those handlers still find the
// old saved progress.
void LevelEndFunctions::GameplayEnds() {
    gameplayEnded = true;
    EventGameplayFinished();
    if (const Ref<Component> controls = GameConnector::PlayerControls().As<Component>()) controls->SetEnabled(false);
    if (Joystick::instance) Joystick::instance->Appear(false);
    EventLevelEnd();
    ProceedLevelProgress();
}

// Needs a LevelManager. SaveIncrementedLevel leaves the current level in memory, so GetLevelN
// still names the level just finished: linear index 4 is reported as level 5.
void LevelEndFunctions::ProceedLevelProgress() {
    const Ref<LevelManager> levels = LevelManager::instance;
    if (!levels->IsShop()) MoneyAdder::SendGoldAnalyticsEvent();
    levels->SaveIncrementedLevel();
    LevelEventWrapper::TrackLevelCompleted(levels->GetLevelN() + 1, killsN.Value());
}

void LevelEndFunctions::FinishLevel() {
    // GameplayEnds has already saved, so progress is saved here only if it never ran. A second
    // pass would send the gold event again and, after IncreaseLevelData, would save one level too
    // far.
    if (gameplayEnded) {
        FreezeCamera();
        Time::SetScale(1);
    } else {
        ProceedLevelProgress();
    }
    const Ref<UITransition> transition = UIConnector::instance ? UIConnector::GetTransition() : nullptr;
    if (!transition) {
        // Nothing to close the view with: the next level follows at once.
        OnTransitionInEnd();
        return;
    }
    transition->In();
    transition->EventInEnd += {this, &LevelEndFunctions::OnTransitionInEnd};
}

void LevelEndFunctions::OnTransitionInEnd() {
    EndLevel();
    OrvikAdsManager::TryShowInterstitial("ad_interstitial_endlevel", UIRateUsScreen::IsRateShown(), {});
}

void LevelEndFunctions::FinishLevelInstantly() {
    if (!gameplayEnded) ProceedLevelProgress();
    EndLevel();
}

// LoadNextLevel steps on from the level in memory, so after GameplayEnds it writes the same next
// level again. With levelIncreased set, memory has already moved, and LoadLevel uses it as it
// stands.
void LevelEndFunctions::EndLevel() {
    if (levelIncreased) {
        LevelManager::instance->LoadLevel();
    } else {
        LevelManager::instance->LoadNextLevel();
    }
}

// Call it after the progress is saved; before that, the reload would bring back the current level
// and EndLevel would play it again.
void LevelEndFunctions::IncreaseLevelData() {
    LevelManager::instance->LoadSavedData();
    levelIncreased = true;
}

void LevelEndFunctions::LoseGame() {
    // A death after the level was won (a bullet still in flight) must not pull the saved progress back, and a level is
    // lost only once.
    if (gameplayEnded || levelLost) return;
    levelLost = true;
    if (MusicPlayer::instance) MusicPlayer::instance->GoSilent();
    if (LevelEndNode::instance) LevelEndNode::instance->SetEnabled(false);
    if (const Ref<Character> player = GameConnector::Player()) player->SetEnabled(false);
    if (const Ref<AttackerModule> attacker = GameConnector::PlayerAttacker()) attacker->SetEnabled(false);
    if (const Ref<PlayerTargetUnit> unit = GameConnector::PlayerUnit()) unit->DisableTargeting();
    if (ChunksManager::instance) ChunksManager::instance->Failed();
    const Ref<LevelManager> levels = LevelManager::instance;
    OrvikWrapper::TrackLevelFailed(levels->GetLevelN() + 1, killsN.Value());
    // LevelStart::InitGame clears the inventory when it finds 1 here, so a game closed on the
    // death screen starts the contract afresh; both ways off that screen set it back to 0.
    Prefs::SetInt(LevelStart::runnerKey, 1);
    LevelEventWrapper::ResetTrackLevel();
    if (Joystick::instance) Joystick::instance->Appear(false);
    MoneyAdder::SendGoldAnalyticsEvent();
    if (const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats()) stats->ResetState();
    // Only the saved level goes to 0; the lost level stays in memory for ContinueLevelOnDeath.
    levels->SaveResettedData();
    if (UIConnector::instance) {
        if (const Ref<UIBossHPBar> bar = UIConnector::GetBossHPBar()) bar->GetObject().SetActive(false);
        if (const Ref<UIDeathScreen> death = UIConnector::GetDeathScreen()) death->Appear();
    }
    SingletonTimer::AddTimer(deathCameraTime, {this, &LevelEndFunctions::FreezeCamera});
}

void LevelEndFunctions::ContinueLevelOnDeath() {
    // Cleared before the scene loads, or the new LevelStart would empty the inventory that a
    // continue keeps.
    Prefs::SetInt(LevelStart::runnerKey, 0);
    LevelManager::instance->SkipLevel();
    if (const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats()) stats->ResetState();
}

// Nothing is reset until the callback runs, so the restart depends on the advert call reporting
// back.
void LevelEndFunctions::RestartContractOnDeath() {
    OrvikAdsManager::TryShowInterstitial("ad_interstitial_death", UIRateUsScreen::IsRateShown(),
                                         {this, &LevelEndFunctions::OnRestartAdvertClosed});
}

void LevelEndFunctions::OnRestartAdvertClosed() {
    Prefs::SetInt(LevelStart::runnerKey, 0);
    LevelManager::instance->ReloadPack();
    if (const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats()) stats->ResetState();
    if (PlayerInventory::instance) PlayerInventory::instance->Clear();
}

void LevelEndFunctions::FreezeCamera() {
    if (CameraController2::instance) CameraController2::instance->SetEnabled(false);
}

} // namespace topfloor
