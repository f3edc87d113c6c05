/*
 * Handlers for the panel's sliders and toggles, and the methods that carry each value into the
 * level. An On method changes the level and then the record; its Apply counterpart touches the
 * level alone, so the record can be put into a level without writing the store. Enemies are looked
 * up afresh on each call, so a value reaches those that exist at that moment and not ones created
 * later.
 */
#include "ai/EnemyFSM.h"
#include "ai/shooting/ConeShootingModFSM.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/props/EffectsOnDamage.h"
#include "combat/props/LootOnDeath.h"
#include "combat/props/PropsScript.h"
#include "combat/weapons/WeaponGameplay.h"
#include "economy/MusicPlayer.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "ui/debug/DebugUI.h"

namespace topfloor {
namespace {

// Only the alpha changes, so the group's object stays active while it is hidden. An unset group is
// skipped.
void SetAlpha(const Ref<CanvasGroup>& group, bool shown) {
    if (group) group->SetAlpha(shown ? 1.f : 0.f);
}

/// The enemies of every loaded scene, those not yet active too.
std::vector<Ref<EnemyFSM>> Enemies() {
    return FindComponents<EnemyFSM>(Search::All);
}

} // namespace

// Sliders and toggles.

void DebugUI::OnCameraAngleV(float value) {
    // The camera settings have no Apply method here: they go straight to the controller. Without
    // one, the record still takes the value.
    if (CameraController2::instance) CameraController2::instance->ang0 = value;
    // Saved with the next change of anything else: a drag would otherwise write the store at every step.
    state.cameraAngleV = value;
}

void DebugUI::OnCameraDistance(float value) {
    if (CameraController2::instance) CameraController2::instance->shiftDistanceMultiplier = value;
    state.cameraDistance = value;
    state.Save();
}

void DebugUI::OnCameraAngleH(float value) {
    if (CameraController2::instance) CameraController2::instance->angX = value;
    state.cameraAngleH = value;
    state.Save();
}

void DebugUI::OnShowUI(bool value) {
    ApplyUI(value);
    state.showUI = value;
    state.Save();
}

void DebugUI::OnShowPlayerUI(bool value) {
    ApplyPlayerUI(value);
    state.showPlayerUI = value;
    state.Save();
}

void DebugUI::OnShowJoystick(bool value) {
    ApplyJoystick(value);
    state.showJoystick = value;
    state.Save();
}

void DebugUI::OnShowCones(bool value) {
    ApplyCones(value);
    state.showCone = value;
    state.Save();
}

void DebugUI::OnShowBlood(bool value) {
    ApplyBlood(value);
    state.showBlood = value;
    state.Save();
}

void DebugUI::OnShowFurniture(bool value) {
    ApplyFurniture(value);
    state.showFurniture = value;
    state.Save();
}

void DebugUI::OnShowMusic(bool value) {
    ApplyMusic(value);
    state.showMusic = value;
    state.Save();
}

void DebugUI::OnCoinsMultiplier(float value) {
    ApplyCoinsMultiplier(value);
    state.coinsMultiplier = value;
    state.Save();
}

void DebugUI::OnWeaponRangeMultiplier(float value) {
    ApplyWeaponRangeMultiplier(value);
    state.weaponRangeMultiplier = value;
    state.Save();
}

void DebugUI::ApplyUI(bool value) {
    for (const Ref<CanvasGroup>& group : uiGroups) SetAlpha(group, value);
}

void DebugUI::ApplyPlayerUI(bool value) {
    if (!GameConnector::instance) return;
    if (const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats()) stats->HideBarAndFeedbackOnLevel(value);
}

void DebugUI::ApplyJoystick(bool value) {
    SetAlpha(joystick, value);
}

void DebugUI::ApplyCones(bool value) {
    for (const Ref<EnemyFSM>& enemy : Enemies()) {
        // The cast gives null for an enemy that shoots in another way, and that enemy is left as
        // it is.
        if (const Ref<ConeShootingModFSM> cone = enemy->GetShooting().As<ConeShootingModFSM>()) {
            cone->ConeActivate(value);
            cone->SetShowConeAgroed(true);
        }
    }
}

void DebugUI::ApplyBlood(bool value) {
    for (const Ref<EnemyFSM>& enemy : Enemies()) {
        if (const Ref<EffectsOnDamage> effects = enemy->GetComponent<EffectsOnDamage>()) effects->SetEnabled(value);
    }
    // The enemies are done before this check, so they are switched even where there is no
    // connector to reach the player through.
    if (!GameConnector::instance) return;
    if (const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats()) stats->ShowBlood(value);
}

void DebugUI::ApplyFurniture(bool value) {
    // Switching the parent takes along everything else under it, not just the prop. Props that
    // share a parent set it several times to the same value, which changes nothing further.
    for (const Ref<PropsScript>& prop : props) {
        if (!prop) continue;
        // A level places its furniture at the root of its scene: a prop without a group of its own goes alone.
        const Ref<Transform> group = prop->GetTransform().Parent();
        (group ? group->GetObject() : prop->GetObject()).SetActive(value);
    }
}

void DebugUI::ApplyMusic(bool value) {
    // The switch says whether music is heard and the player takes the opposite, hence the
    // negation.
    if (MusicPlayer::instance) MusicPlayer::instance->DisableMusic(!value);
}

void DebugUI::ApplyCoinsMultiplier(float value) {
    // The multiplier is assigned, not multiplied in, so moving the slider from 2 to 3 gives 3 and
    // not 6.
    for (const Ref<EnemyFSM>& enemy : Enemies()) {
        if (const Ref<LootOnDeath> loot = enemy->GetComponent<LootOnDeath>()) loot->CoinsMultiplier = value;
    }
}

// Without a connector, an attacker or a weapon in hand nothing happens here. The value belongs to
// the present weapon object, which is why NextWeapon calls this again.
void DebugUI::ApplyWeaponRangeMultiplier(float value) {
    if (!GameConnector::instance) return;
    const Ref<AttackerModule>& attacker = GameConnector::PlayerAttacker();
    if (!attacker) return;
    if (const Ref<WeaponGameplay>& weapon = attacker->Weapon()) weapon->AttackDistanceK = value;
}

} // namespace topfloor
