#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Animator;
class AttackerModule;
class Character;
class HealthBarUI;
class OverheadText;
class ParticleSystem;
class PlayerWeapon;
class Ragdoll;
class Rigidbody;

/// The agent's health, armour and ammunition. It decides how much of a hit gets through, kills the agent (ragdoll and
/// slow motion) and revives it, and keeps the bars above the agent in step.
///
/// Health and armour outlive a level in the inventory's keys. The damage rules spare a nearly dead agent: armour
/// soaks up whole hits, hits near the end of the bar are softened and spaced out, and the first lethal hit of a run
/// is softened once.
class PlayerStatsHandler : public Behaviour {
public:
    static void Describe(Fields<PlayerStatsHandler>& fields);

    /// A hit that the agent survived: true for a direct one, false for an indirect one such as poison.
    Event<bool> EventDamage;
    /// Raised one frame after the lethal hit, as the body falls.
    Event<> EventDeath;
    Event<> EventRevive;
    /// Raised on the first frame and whenever health or armour are added.
    Event<> EventHealthChange;
    /// Carries the new number of shots.
    Event<std::int32_t> EventAmmoChange;

    /// An enemy's hit; ignored while this component is off (as it is once the agent is dead).
    void GetHit(float damage, Vec3 impulse);
    /// A hit without a blow or blood, such as a poison tick.
    void GetHitIndirect(float damage);
    /// What the softened first lethal hit leaves of `damage`.
    float GetCheatDeathDamage(float damage) const;

    /// Adds up to the caps, and tells the listeners; nothing is saved.
    void AddHealthArmor(float addhealth, float addarmor);
    void SaveHealthArmor() const;
    /// Makes the saved values full health and no armour; the values in play stay.
    void ResetState() const;

    /// Fills the magazine of that weapon. Without a weapon, nothing changes.
    void ResetAmmo(const Ref<PlayerWeapon>& weapon);
    void AddAmmoRound(const Ref<PlayerWeapon>& weapon) { ResetAmmo(weapon); }
    /// Uses shots; at none left the empty weapon is thrown away shortly after.
    void ReduceAmmo(std::int32_t amount);

    /// Lets the body fall, once.
    void Death(Vec3 impulse, bool noBlood);
    /// Stands the agent up again at full health, keeping its armour.
    void Revive();
    bool WillRevive() const { return willRevive; }
    void SetWillRevive(bool revive) { willRevive = revive; }

    /// Shows or hides the bar and the text above the agent for good.
    void HideBarAndFeedbackOnLevel(bool show);
    void ShowBlood(bool value) { showBlood = value; }
    void HideHealthBar();

    float Health() const { return health; }
    float HealthMax() const { return healthMax; }
    float Armor() const { return armor; }
    float ArmorMax() const { return armorMax; }
    std::int32_t Ammo() const { return ammo; }
    bool Dead() const { return dead; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void DoDamage(float damage, Vec3 impulse);
    void UpdateBar();
    void FadeBar();
    void AppearBar();
    void ShowOnBar(float healthShare, float armorShare);
    void OnJoystickAppear() { playerStarted = true; }
    void ThrowOutEmptyWeapon();
    void StopBones();
    Routine DeathSequence(Vec3 impulse, bool noBlood);

    float health = 10;
    float armor = 0;
    std::int32_t ammo = 0;
    float healthMax = 10;
    float armorMax = 3;
    float healthBarShowTime = 2;
    float damageIgnoreTime = 0.3f;
    Ref<ParticleSystem> bloodEffect;
    Ref<Rigidbody> rootBone;
    Ref<Rigidbody> hitBone;
    Ref<HealthBarUI> healthBar;
    Ref<Animator> animator;
    Ref<OverheadText> overheadText;
    bool willRevive = false;
    bool showBlood = true;
    Ref<Rigidbody> rb;
    Ref<Character> character;
    Ref<AttackerModule> attacker;
    Ref<Ragdoll> ragdoll;
    std::vector<Ref<Rigidbody>> bones;
    bool dead = false;
    float healthBarShowTimer = 1.5f;
    float damageTimer = 0;
    bool playerStarted = false;
};

} // namespace topfloor
