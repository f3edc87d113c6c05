/*
 * Keeps the agent's health, armour and ammunition, and carries it through hits, death and revival.
 * Both kinds of hit go through DoDamage, which works out the loss, saves it, refreshes the bar and
 * starts Death when no health is left. The inventory holds the values between levels: Start reads
 * them and each loss writes them back. DeathSequence and Revive mirror each other, and what one
 * switches off the other has to switch on again.
 */
#include "combat/player/PlayerStatsHandler.h"

#include <algorithm>

#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/player/FloatingJoystick.h"
#include "economy/AudioManager.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelStart.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/hud/OverheadText.h"

namespace topfloor {
namespace {

/// Below this height the agent has fallen out of the level.
constexpr float fallHeight = -30;
/// The lowest band of health, and the one above it, as shares of full health, with what they let through.
constexpr float lowestBand = 0.1f;
constexpr float lowestBandK = 0.55f;
constexpr float lowBand = 0.2f;
constexpr float lowBandK = 0.75f;
/// Under this much health the bar stays up for the rest of the level.
constexpr float criticalHealth = 3;
constexpr float foreverShown = 10000;
/// The time scale of the fall, and the game's normal one that a revive brings back.
constexpr float deathTimeScale = 0.5f;
constexpr float normalTimeScale = 1.1f;
/// The killing blow lifts the body a little, so that it falls rather than slides.
constexpr Vec3 deathLift{0, 5, 0};
constexpr float throwOutDelay = 0.4f;

/// The agent's dresser: on the agent, or the level's one.
Ref<CharacterCustomization> Customization(const Component& agent) {
    if (const Ref<CharacterCustomization> own = agent.GetComponent<CharacterCustomization>()) return own;
    return CharacterCustomization::instance;
}

// Null when there is no inventory. Each caller tests for that, so the agent also works without
// saved values.
PlayerInventory* Inventory() {
    return PlayerInventory::instance ? &*PlayerInventory::instance : nullptr;
}

} // namespace

void PlayerStatsHandler::Describe(Fields<PlayerStatsHandler>& fields) {
    fields.Add("health", &PlayerStatsHandler::health);
    fields.Add("armor", &PlayerStatsHandler::armor);
    fields.Add("healthMax", &PlayerStatsHandler::healthMax);
    fields.Add("armorMax", &PlayerStatsHandler::armorMax);
    fields.Add("healthBarShowTime", &PlayerStatsHandler::healthBarShowTime);
    fields.Add("damageIgnoreTime", &PlayerStatsHandler::damageIgnoreTime);
    fields.Add("bloodEffect", &PlayerStatsHandler::bloodEffect);
    fields.Add("rootBone", &PlayerStatsHandler::rootBone);
    fields.Add("hitBone", &PlayerStatsHandler::hitBone);
    fields.Add("healthBar", &PlayerStatsHandler::healthBar);
    fields.Add("animator", &PlayerStatsHandler::animator);
    fields.Add("overheadText", &PlayerStatsHandler::overheadText);
    fields.Add("willRevive", &PlayerStatsHandler::willRevive);
    fields.Add("showBlood", &PlayerStatsHandler::showBlood);
}

void PlayerStatsHandler::Awake() {
    rb = GetComponent<Rigidbody>();
    character = GetComponent<Character>();
    attacker = GetComponent<AttackerModule>();
    ragdoll = GetComponentInChildren<Ragdoll>(Search::All);
    if (ragdoll) {
        // Bones wired in the fields win over those that the ragdoll offers.
        if (!rootBone) rootBone = ragdoll->RootBody();
        if (!hitBone) hitBone = ragdoll->HitBody();
    }
    if (rootBone) bones = rootBone->GetObject().GetComponentsInChildren<Rigidbody>(Search::All);
    // The bones ride inside the agent's capsule while it lives; they must not shove it along.
    for (const Ref<Collider>& own : GetComponents<Collider>()) {
        if (!rootBone) break;
        for (const Ref<Collider>& bone : rootBone->GetObject().GetComponentsInChildren<Collider>(Search::All)) {
            Physics::IgnoreCollision(*own, *bone);
        }
    }
    UpdateBar();
}

void PlayerStatsHandler::Start() {
    if (PlayerInventory* inventory = Inventory()) {
        // Without an inventory the values from the fields stay in force. The bar was already drawn
        // from those in Awake, so it is drawn again below.
        inventory->GetHealth(healthMax, 0, health, armor);
        ammo = inventory->GetAmmo();
    }
    UpdateBar();
    EventHealthChange();
    if (LevelEndFunctions::instance) {
        LevelEndFunctions::instance->EventGameplayFinished += {this, &PlayerStatsHandler::FadeBar};
    }
    AppearBar();
    // The shared instance may be another kind of stick, and only the floating one has EventAppear.
    if (const Ref<FloatingJoystick> joystick =
            Joystick::instance ? Joystick::instance.As<FloatingJoystick>() : nullptr) {
        joystick->EventAppear += {this, &PlayerStatsHandler::OnJoystickAppear};
    }
}

void PlayerStatsHandler::Update() {
    if (GetTransform().Position().y < fallHeight) {
        // Falling kills without blood, whatever health is left; the dead flag makes a repeated
        // call harmless.
        Death({0, 0, -1}, true);
        if (CameraController2::instance) CameraController2::instance->SetEnabled(false);
    }
    // The bar's countdown waits until the level is running and playerStarted is set, so the bar
    // stays up before that.
    if (LevelStart::instance && LevelStart::instance->GameStarted() && playerStarted) {
        healthBarShowTimer -= Time::Delta();
        if (healthBarShowTimer < 0) FadeBar();
    }
    // Counts the time since a hit was last accepted in the lowest band; DoDamage compares it with
    // damageIgnoreTime.
    damageTimer += Time::Delta();
}

void PlayerStatsHandler::GetHit(float damage, Vec3 impulse) {
    // Death disables this component, so a body takes no more hits until Revive enables it.
    if (!IsEnabled()) return;
    DoDamage(damage, impulse);
    // Once the agent is dead, EventDeath speaks for the hit, and the blood is left to
    // DeathSequence.
    if (dead) return;
    EventDamage(true);
    if (showBlood && bloodEffect) bloodEffect->Play();
}

void PlayerStatsHandler::GetHitIndirect(float damage) {
    if (!IsEnabled()) return;
    DoDamage(damage, Vec3(0));
    // False marks damage without a direct blow, so listeners can leave out the reaction to an
    // impact.
    if (!dead) EventDamage(false);
}

// Halves the blow, or quarters it when half would still exceed the health. With health 1 and
// damage 1.5 the loss is 0.75; with health 0.5 it is 0.375. This lessens the blow but does not
// promise survival: a loss of more than four times the health still kills.
float PlayerStatsHandler::GetCheatDeathDamage(float damage) const {
    const float half = damage * 0.5f;
    return health < half ? half * 0.5f : half;
}

void PlayerStatsHandler::DoDamage(float damage, Vec3 impulse) {
    float d = damage;
    if (armor > 0) {
        // Any armour absorbs the whole hit and loses at most 1 for it: damage 5 against armour 3
        // leaves armour 2 and health untouched.
        armor = std::max(armor - std::min(damage, 1.f), 0.f);
        d = 0;
    }
    // Near the end of the bar hits are softened, and in the lowest band spaced out as well; an absorbed hit counts
    // as one that got through, and restarts the spacing too.
    const float rest = health - d;
    // The band is chosen by the health that the full hit would leave. With a maximum of 10, damage
    // 1 at health 2.5 would leave 1.5, so it costs 0.75; at health 1.5 it would leave 0.5, so it
    // costs 0.55, or nothing if it comes too soon after the last accepted hit.
    if (rest < lowestBand * healthMax) {
        if (damageTimer > damageIgnoreTime) {
            damageTimer = 0;
            d *= lowestBandK;
        } else {
            d = 0;
        }
    } else if (rest < lowBand * healthMax) {
        d *= lowBandK;
    }
    PlayerInventory* inventory = Inventory();
    // The mark lives in the inventory, so this mercy is spent on the first hit that would take
    // health below zero and is not given again while the mark stands.
    if (health - d < 0 && inventory && !inventory->GetCheatDeathMark()) {
        d = GetCheatDeathDamage(d);
        inventory->SaveCheatDeathMark(true);
    }
    health -= d;

    SaveHealthArmor();
    AppearBar();
    UpdateBar();
    // UpdateBar may just have raised healthBarShowTime for critical health, and this restart then
    // takes the raised value.
    healthBarShowTimer = healthBarShowTime;
    if (health <= 0) Death(impulse, false);
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Player_Hit, GetTransform().Position());
}

void PlayerStatsHandler::AddHealthArmor(float addhealth, float addarmor) {
    // Clamped at the top only. Nothing is saved here, so a caller that wants the gain kept calls
    // SaveHealthArmor afterwards, as Revive does.
    health = std::min(health + addhealth, healthMax);
    armor = std::min(armor + addarmor, armorMax);
    UpdateBar();
    EventHealthChange();
}

void PlayerStatsHandler::SaveHealthArmor() const {
    if (PlayerInventory* inventory = Inventory()) inventory->SaveHealth(health, armor);
}

void PlayerStatsHandler::ResetState() const {
    // Rewrites only the saved values, to full health and no armour; the living agent's own numbers
    // stay as they are.
    if (PlayerInventory* inventory = Inventory()) inventory->SaveHealth(healthMax, 0);
}

void PlayerStatsHandler::ResetAmmo(const Ref<PlayerWeapon>& weapon) {
    if (!weapon) return;
    ammo = weapon->GetMaxAmmo();
    if (PlayerInventory* inventory = Inventory()) inventory->SaveAmmo(ammo);
    EventAmmoChange(ammo);
}

void PlayerStatsHandler::ReduceAmmo(std::int32_t amount) {
    ammo -= amount;
    // Overspending stops at zero: 2 rounds less 3 leaves 0. The empty weapon is thrown after a
    // delay of 0.4 seconds, not in the middle of the shot.
    if (ammo <= 0) {
        ammo = 0;
        SingletonTimer::AddTimer(throwOutDelay, {this, &PlayerStatsHandler::ThrowOutEmptyWeapon});
    }
    if (PlayerInventory* inventory = Inventory()) inventory->SaveAmmo(ammo);
    EventAmmoChange(ammo);
}

void PlayerStatsHandler::Death(Vec3 impulse, bool noBlood) {
    // Keeps a second cause of death, such as falling after a killing hit, from starting the
    // sequence twice.
    if (dead) return;
    StartRoutine(DeathSequence(impulse, noBlood));
}

void PlayerStatsHandler::StopBones() {
    if (rootBone) rootBone->SetVelocity(Vec3(0));
    for (const Ref<Rigidbody>& bone : bones) {
        if (bone) bone->SetVelocity(Vec3(0));
    }
}

Routine PlayerStatsHandler::DeathSequence(Vec3 impulse, bool noBlood) {
    // Set before the first wait, so that further hits and Death calls during that frame are turned
    // away.
    dead = true;
    SetEnabled(false);
    if (character) character->SetEnabled(false);
    if (attacker) attacker->SetEnabled(false);
    if (rootBone) rootBone->GetObject().SetActive(true);
    StopBones();
    // The bones are active and at rest for a frame before the animator lets go of them and the
    // ragdoll goes limp.
    co_await NextFrame{};

    if (animator) animator->SetEnabled(false);
    if (ragdoll) ragdoll->SetLimp(true);
    // Read before the body is stopped below, so the ragdoll keeps the agent's momentum. An impulse
    // of (0, 0, 3) on an agent moving at (2, 0, 0) gives the hit bone (0, 5, 3) and the root (2,
    // 5, 3).
    const Vec3 bodyVelocity = rb ? rb->Velocity() : Vec3(0);
    const Vec3 blow = impulse + deathLift;
    if (hitBone) hitBone->SetVelocity(blow);
    if (rootBone) rootBone->SetVelocity(blow + bodyVelocity);
    if (rb) {
        rb->SetVelocity(Vec3(0));
        // The ragdoll has taken over the motion, so the agent's own body is held still until
        // Revive.
        rb->SetKinematic(true);
    }
    // Slows the whole game, not just the body, and lasts until something sets the scale again, as
    // Revive does.
    Time::SetScale(deathTimeScale);
    EventDeath();
    UpdateBar();
    FadeBar();
    if (!noBlood && showBlood && bloodEffect) bloodEffect->Play();
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Player_Death, GetTransform().Position());
}

void PlayerStatsHandler::Revive() {
    SetEnabled(true);
    dead = false;
    if (character) character->SetEnabled(true);
    if (attacker) attacker->SetEnabled(true);
    // The bones lose their falling speed before the ragdoll stiffens and the animator takes the
    // pose back.
    StopBones();
    if (ragdoll) ragdoll->SetLimp(false);
    if (animator) animator->SetEnabled(true);
    if (rb) {
        rb->SetKinematic(false);
        rb->SetVelocity(Vec3(0));
    }
    EventRevive();
    // Health may be below zero after the killing blow, so one full measure might not fill it. With
    // a maximum of 10 and health at -1, adding 20 gives 19, which is clamped to 10.
    AddHealthArmor(healthMax * 2, 0);
    SaveHealthArmor();
    AppearBar();
    Time::SetScale(normalTimeScale);
}

void PlayerStatsHandler::UpdateBar() {
    ShowOnBar(health / healthMax, armor / armorMax);
    if (health < criticalHealth) {
        healthBarShowTimer = foreverShown;
        // The show time is raised along with the timer, because each later hit restarts the timer
        // from it.
        healthBarShowTime = foreverShown;
    }
}

void PlayerStatsHandler::ShowOnBar(float healthShare, float armorShare) {
    if (healthBar) healthBar->UpdateHealth(healthShare, armorShare);
}

void PlayerStatsHandler::AppearBar() {
    if (healthBar) healthBar->AppearHealth();
}

void PlayerStatsHandler::FadeBar() {
    if (healthBar) healthBar->FadeHealth();
}

void PlayerStatsHandler::HideBarAndFeedbackOnLevel(bool show) {
    // The flag is inverted on the way: true lifts the lasting hide from the bar and the overhead
    // text, false imposes it.
    if (healthBar) healthBar->HideForever(!show);
    if (overheadText) overheadText->HideForever(!show);
}

void PlayerStatsHandler::HideHealthBar() {
    FadeBar();
}

void PlayerStatsHandler::ThrowOutEmptyWeapon() {
    // Without automatic reloads the empty weapon leaves the inventory as well as the hands.
    if (const Ref<CharacterCustomization> customization = Customization(*this)) {
        customization->ThrowOut(!RemoteConfigInitter::WeaponAutoReload());
    }
}

} // namespace topfloor
