#pragma once

#include <string_view>

#include "ai/bosses/BossBaseFSM.h"

namespace topfloor {

class Animator;
class ParticleSystem;
class Projectile;

/// A boss with a shotgun of its own: while its movement runs it fires a fan of shots at the agent on a steady beat
/// whenever the agent stands far enough off, and holds fire for a moment after each hit reaction.
class ShotgunBossFSM : public BossBaseFSM {
public:
    static constexpr std::string_view ANIMATOR_AIM = "Aiming";
    static constexpr std::string_view ANIMATOR_SHOOT = "Fire";
    /// How high above its feet the boss's shots leave.
    static constexpr float muzzleHeight = 1.5f;
    /// How far ahead each shot is aimed.
    static constexpr float aimDistance = 20;

    static void Describe(Fields<ShotgunBossFSM>& fields);

    /// Lets the boss fire, or holds it.
    void SetShootingActive(bool value) { isShootingActive = value; }
    /// The boss was hit; the death blow only moves the bar.
    void OnDamage(float dmg, Vec3 hitImpulse);

protected:
    void Start() override;
    void Cycle(float delta) override;

private:
    void Shoot();

    Ref<Projectile> bulletPrefab;
    Ref<ParticleSystem> shootVfx;
    float shootingArc = 45;
    int bulletsCount = 4;
    float timeBetweenShots = 2;
    float bulletDamage = 3;
    float minShootRange = 3;
    float delayForFirstShootOnPhase = 1;
    Ref<Animator> _animator;
    Ref<BossPhasesModFSM> _phases;
    float nextShot = 0;
    bool isShootingActive = false;
};

} // namespace topfloor
