#pragma once

#include <memory>
#include <string_view>

#include "combat/Units.h"
#include "engine/scene/Layers.h"
#include "framework/SingletonTimer.h"
#include "framework/ValueReferences.h"

namespace topfloor {

class AimSolver;
class Animator;
class Character;
class EnemyFSM;
class PlayerStatsHandler;
class WeaponGameplay;
class WeaponSkinX;

/// Attacks on the agent's behalf. Each frame it takes the nearest enemy in view; once the weapon has cooled down and
/// the agent will be within reach by the end of the wind-up, it winds up, aims and strikes.
///
/// It also bends the steering toward that enemy (the magnetic pull), except while recovering from a strike, and has
/// the agent crawl when an enemy is close and the weapon ready.
class AttackerModule : public Behaviour {
public:
    static constexpr std::string_view ANIMATOR_HIT = "Hit";
    static constexpr std::string_view ANIMATOR_HIT_N = "Hit Style";
    /// Nearer than this, an enemy no longer pulls the steering.
    static constexpr float minMagneticDistance = 0.5f;

    static void Describe(Fields<AttackerModule>& fields);

    /// Puts a weapon in the hands; the next frame already counts as ready.
    void SetWeapon(const Ref<WeaponGameplay>& newWeapon, const Ref<WeaponSkinX>& newWeaponSkin);
    /// Whether the offers may propose an upgrade for the weapon that the agent holds.
    bool HasUpgradableWeapon() const;
    /// The weapon has cooled down.
    bool isReady() const;
    void Disable() { SetEnabled(false); }

    LayerMask BlockedMask() const { return blockedMask; }
    const Ref<WeaponGameplay>& Weapon() const { return weapon; }
    const Ref<WeaponSkinX>& WeaponSkin() const { return weaponSkin; }
    float AttackTimer() const { return attackTimer; }

    /// Whether the driver may switch crawling at all.
    bool Crawling = true;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void CheckEnemy(const Ref<EnemyFSM>& enemy);
    void StartAttack(const Ref<EnemyFSM>& enemy);
    void Strike(const Ref<EnemyFSM>& enemy);
    void StartAiming(const Ref<EnemyFSM>& enemy);
    void StopAiming();
    Vec2 MagneticPull(const Ref<EnemyFSM>& enemy) const;
    static bool CanBeHit(const Ref<EnemyFSM>& enemy, Vec3 offset);
    void CancelTimers();

    float crawlRange = 3;
    Ref<Animator> animator;
    Vector2Reference magnetic;
    Ref<AimSolver> aimer;
    LayerMask charMask;
    LayerMask wallsMask;
    LayerMask glassMask;
    UnitRole targetsRole = UnitRole::Terrorist;
    float attackTimer = 0;
    LayerMask blockedMask;
    Ref<WeaponSkinX> weaponSkin;
    Ref<WeaponGameplay> weapon;
    Ref<Character> _character;
    Ref<PlayerStatsHandler> _stats;
    std::shared_ptr<SingletonTimer::Timer> aimerTimer;
    std::shared_ptr<SingletonTimer::Timer> hitTimer;
};

} // namespace topfloor
