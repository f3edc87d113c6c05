/*
 * Gives fights their feel: time scale, kill combos, screen shake and haptics. Start subscribes to
 * enemy and player events, and the handlers answer at once with shakes and haptics, while a kill
 * also feeds the combo counter. Update then advances two small state machines, one for slow
 * motion, begun by GoSlowMo, and one for the combo. They share no state, but both rely on Update
 * running every frame.
 */
#include "flow/levels/GameplayFlow.h"

#include <algorithm>

#include "ai/EnemyCollection.h"
#include "ai/bosses/BossBaseFSM.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/weapons/WeaponSkinX.h"
#include "economy/AudioManager.h"
#include "economy/IngameSettings.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "framework/ShakeTransform.h"
#include "ui/debug/DebugUI.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"

namespace topfloor {
namespace {

/// The first slow-motion scale, from which the game eases further down.
constexpr float slowmoStartScale = 0.6f;
constexpr float slowmoDistance = 0.8f;
constexpr float slowmoDistanceSpeed = 0.25f;
constexpr float slowmoReturnSpeed = 0.03f;
// Shares of the way that the time scale covers each frame, and where each phase ends.
constexpr float slowingStep = 0.07f;
// The easing nears its target without passing it, so timeScaleSlowmo must lie below this value or
// the slowing phase would not end.
constexpr float slowingEnd = 0.55f;
constexpr float returnStep = 0.03f;
// Likewise, timeScaleDefault must lie above this value for the return to finish.
constexpr float returnEnd = 1.05f;
constexpr int frameRate = 60;

} // namespace

void GameplayFlow::Describe(Fields<GameplayFlow>& fields) {
    fields.Add("shakeDeath", &GameplayFlow::shakeDeath);
    fields.Add("shakeKill", &GameplayFlow::shakeKill);
    fields.Add("shakeKillWeak", &GameplayFlow::shakeKillWeak);
    fields.Add("comboKillColors", &GameplayFlow::comboKillColors);
    fields.Add("noPhaseTwo", &GameplayFlow::noPhaseTwo);
}

void GameplayFlow::Start() {
    // The scale is global, so it is set afresh here, whatever was in force before this level.
    Time::SetScale(timeScaleDefault);
    Time::SetTargetFrameRate(frameRate);
    // Several fingers at once are for the developer panel's gesture; in a player's run there is no panel.
    const bool panel =
        UIConnector::instance && UIConnector::GetDebugUI() && UIConnector::GetDebugUI()->GetObject().IsActive();
    Input::SetMultiTouchEnabled(panel);

    if (EnemyCollection::instance) {
        EnemyCollection::instance->EventEnemyDamage += {this, &GameplayFlow::OnEnemyDamage};
        EnemyCollection::instance->EventEnemyKill += {this, &GameplayFlow::OnEnemyKill};
    }
    // The agent's stats are optional: there may be no connector, or a connector in a level without
    // an agent.
    if (const Ref<PlayerStatsHandler> stats = GameConnector::instance ? GameConnector::PlayerStats() : nullptr) {
        stats->EventDamage += {this, &GameplayFlow::OnPlayerDamage};
        stats->EventDeath += {this, &GameplayFlow::OnPlayerDeath};
    }
}

void GameplayFlow::Update() {
    SlowmoUpdate();
    KillComboUpdate(Time::Delta());
}

void GameplayFlow::GoSlowMo() {
    if (CameraController2::instance)
        CameraController2::instance->ChangeCamDistance(slowmoDistance, slowmoDistanceSpeed);
    // During a pause the scale must stay 0, so only the flags are set, and the easing later begins
    // from the scale that the pause screen restores. Clearing `phaseTwo` drops a return already
    // under way, so a new call restarts the slowdown.
    if (!Paused()) Time::SetScale(slowmoStartScale);
    slowmoEnter = true;
    phaseTwo = false;
}

bool GameplayFlow::Paused() {
    return Time::Scale() == 0;
}

void GameplayFlow::SlowmoUpdate() {
    // A paused game stays paused: the easing waits until the pause screen gives the time back.
    if (Paused()) return;
    // Eased by frames, not by time: the curve is tuned to sixty of them a second.
    if (slowmoEnter) {
        Time::SetScale(Lerp(Time::Scale(), timeScaleSlowmo, slowingStep));
        // Close enough to the target, the scale snaps to it and the next phase begins. With
        // `noPhaseTwo` nothing here brings the scale or the camera back, and time stays at
        // timeScaleSlowmo.
        if (Time::Scale() < slowingEnd) {
            Time::SetScale(timeScaleSlowmo);
            if (!noPhaseTwo) {
                phaseTwo = true;
                if (CameraController2::instance) CameraController2::instance->ResetCamDistance(slowmoReturnSpeed);
            }
            slowmoEnter = false;
        }
    } else if (phaseTwo) {
        Time::SetScale(Lerp(Time::Scale(), timeScaleDefault, returnStep));
        if (Time::Scale() > returnEnd) {
            phaseTwo = false;
            Time::SetScale(timeScaleDefault);
        }
    }
}

// A combo has two phases. In the collection phase kills are only counted, and one word for the
// total comes after a pause of killComboCollectionPhaseTime. In the additional phase each kill is
// announced at once, until killComboAdditionalPhaseTime passes without one and the count returns
// to 0.
void GameplayFlow::KillComboUpdate(float deltaTime) {
    if (!killComboStarted) return;
    killComboTimer += deltaTime;
    if (killComboCollectionPhase) {
        if (killComboTimer > killComboCollectionPhaseTime) {
            // Word 0 stands for two kills, so a lone kill is skipped; it would give index -1.
            if (killComboN >= 2) NotifyComboKill(killComboN - 2);
            killComboCollectionPhase = false;
            killComboTimer = 0;
        }
    } else if (killComboTimer > killComboAdditionalPhaseTime) {
        killComboN = 0;
        killComboStarted = false;
    }
}

void GameplayFlow::KillComboRefresh() {
    // Every kill restarts the wait, so a phase is timed from the latest kill and not from the
    // first. Three quick kills are announced together as mode 1, and a fourth in the additional
    // phase as mode 2.
    killComboTimer = 0;
    ++killComboN;
    if (!killComboStarted) {
        killComboStarted = true;
        killComboCollectionPhase = true;
    } else if (!killComboCollectionPhase) {
        // The count is at least 2 here, because the collection phase holds one kill or more, so
        // the index cannot be negative.
        NotifyComboKill(killComboN - 2);
    }
}

void GameplayFlow::NotifyComboKill(int nMode) {
    const int last = static_cast<int>(killComboWords.size()) - 1;
    const int i = std::min(nMode, last);
    // Past the last word the word repeats but the sound does not: with four words, mode 3 plays
    // its sound and mode 5 shows word 3 silently. The same index reads `killComboAudio`, which
    // needs an entry for each word.
    if (nMode <= last && GameConnector::instance) {
        if (const Ref<Component> player = GameConnector::Player().As<Component>()) {
            AudioManager::PlayAtPosition(killComboAudio[i], player->GetTransform().Position());
        }
    }
    if (const Ref<UIGameMenu> hud = GameMenu()) {
        // Colours may be fewer than words; the rest fall back to Color(1).
        const Color color = i < static_cast<int>(comboKillColors.size()) ? comboKillColors[i] : Color(1);
        hud->ShowComboKillWord(killComboWords[i], color, nMode >= last);
    }
}

Ref<UIGameMenu> GameplayFlow::GameMenu() {
    return UIConnector::instance ? UIConnector::GetGameMenu() : nullptr;
}

void GameplayFlow::ShakeKill() {
    if (shakeKill && ShakeTransform::instance) ShakeTransform::AddShakeEvent(shakeKill, Vec3(0));
}

void GameplayFlow::ShakeKillWeak() {
    if (shakeKillWeak && ShakeTransform::instance) ShakeTransform::AddShakeEvent(shakeKillWeak, Vec3(0));
}

void GameplayFlow::ShakeDeath() {
    if (shakeDeath && ShakeTransform::instance) ShakeTransform::AddShakeEvent(shakeDeath, Vec3(0));
}

void GameplayFlow::OnEnemyDamage(EnemyFSM&) {
    SingletonHaptic::ForceHaptic(HapticType::MediumImpact);
}

void GameplayFlow::OnEnemyKill(EnemyFSM& enemy) {
    const Ref<CharacterCustomization> outfit = GameConnector::instance ? GameConnector::PlayerCustomization() : nullptr;
    // With no connector or no outfit, the kill gets the weak shake.
    if (outfit && outfit->GetWeaponShakeType() == ShakeType::Strong) {
        ShakeKill();
    } else {
        ShakeKillWeak();
    }
    if (const Ref<UIGameMenu> hud = GameMenu()) hud->FlashScreen();
    KillComboRefresh();
    // A boss's fall is felt as a win.
    const bool boss = dynamic_cast<BossBaseFSM*>(&enemy) != nullptr;
    SingletonHaptic::ForceHaptic(boss ? HapticType::Success : HapticType::MediumImpact);
}

void GameplayFlow::OnPlayerDamage(bool direct) {
    // Indirect damage brings neither shake nor haptic; a direct hit borrows the shake used for
    // death.
    if (!direct) return;
    ShakeDeath();
    SingletonHaptic::ForceHaptic(HapticType::Warning);
}

void GameplayFlow::OnPlayerDeath() {
    ShakeDeath();
    SingletonHaptic::ForceHaptic(HapticType::Failure);
}

} // namespace topfloor
