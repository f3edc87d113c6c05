/*
 * Drives a boss whose gun is separate from its modules: Cycle steps the current module and then,
 * in the same frame, decides whether to fire. A hit reaction takes the whole frame and so blocks
 * the gun. Both the beat between shots and the pause after a reaction are kept in nextShot, a
 * point in time that Shoot and Cycle push forward.
 */
#include "ai/bosses/ShotgunBossFSM.h"

#include "ai/senses/TargetingModFSM.h"
#include "ai/shooting/ProjectileWeapons.h"
#include "combat/Damageable.h"
#include "combat/enemy/Projectile.h"
#include "combat/player/Character.h"
#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {
namespace {

constexpr float shotVolume = 0.8f;

} // namespace

void ShotgunBossFSM::Describe(Fields<ShotgunBossFSM>& fields) {
    fields.Inherit<BossBaseFSM>();
    fields.Add("bulletPrefab", &ShotgunBossFSM::bulletPrefab);
    fields.Add("shootVfx", &ShotgunBossFSM::shootVfx);
    fields.Add("shootingArc", &ShotgunBossFSM::shootingArc);
    fields.Add("bulletsCount", &ShotgunBossFSM::bulletsCount);
    fields.Add("timeBetweenShots", &ShotgunBossFSM::timeBetweenShots);
    fields.Add("bulletDamage", &ShotgunBossFSM::bulletDamage);
    fields.Add("minShootRange", &ShotgunBossFSM::minShootRange);
    fields.Add("delayForFirstShootOnPhase", &ShotgunBossFSM::delayForFirstShootOnPhase);
}

void ShotgunBossFSM::Start() {
    EnemyFSM::Start();
    _phases = GetComponent<BossPhasesModFSM>();
    _animator = GetComponent<Animator>();
    // After the registry's damage event, which the enemy's start subscribed first.
    damageable->EventDamage += {this, &ShotgunBossFSM::OnDamage};
    damageable->EventDeath += {this, &ShotgunBossFSM::OnDamage};
    if (_animator) _animator->SetTrigger(ANIMATOR_AIM);
    // Set last, so a SetShootingActive call made before the start is overwritten.
    isShootingActive = true;
}

void ShotgunBossFSM::OnDamage(float, Vec3 hitImpulse) {
    ReelFromHit(_phases, hitImpulse);
}

void ShotgunBossFSM::Cycle(float delta) {
    if (current && current == _phases) {
        if (!_phases->isFinished()) {
            _phases->Act(delta);
            return;
        }
        SwitchCurrent(*moving);
        if (_animator) _animator->SetTrigger(ANIMATOR_AIM);
        // This replaces the time that the last shot set. With the default values, a shot at 10 s
        // sets 12; if a reaction then ends at 10.5 s, the next shot is due after 11.5.
        nextShot = Time::Now() + delayForFirstShootOnPhase;
        return;
    }
    if (current && !current->isFinished()) current->Act(delta);
    // A module that has finished is no longer stepped, but the gun goes on firing.
    if (Time::Now() <= nextShot || !isShootingActive) return;
    if (!GameConnector::instance || !GameConnector::Player()) return;
    const float distance = Length(GameConnector::Player()->GetTransform().Position() - GetTransform().Position());
    // An agent at exactly the minimum range is still too near. Holding fire here leaves nextShot
    // alone, so a shot that is due goes off in the first frame in which the agent is far enough
    // away.
    if (distance > minShootRange) Shoot();
}

void ShotgunBossFSM::Shoot() {
    const Transform& own = GetTransform();
    if (const Ref<AudioEmitter> emitter =
            AudioManager::PlayAtPosition(AudioManager::AudioPlace::Shoot_Shotgun, own.Position())) {
        emitter->SetVolumeCoefficient(shotVolume);
    }
    if (shootVfx) shootVfx->Play();
    if (_animator) {
        _animator->SetTrigger(ANIMATOR_SHOOT);
        _animator->SetTrigger(ANIMATOR_AIM);
    }
    const Vec3 from = own.Position() + muzzleHeight * axis::up;
    const std::int32_t roles = targeting ? targeting->TargetsRoleMask() : 0;
    // The prefab is tested in the loop, so without one the sound, the effect and the beat still
    // run.
    for (int i = 0; i < bulletsCount && bulletPrefab; ++i) {
        // A fan of one shot goes straight ahead.
        const float angle = FanAngle(i, bulletsCount, shootingArc);
        // The fan turns about the vertical axis, so it spreads sideways. At angle 0 the aim point
        // lies 20 units straight ahead of the muzzle.
        const Vec3 to = from + aimDistance * (AngleAxis(angle, axis::up) * own.Forward());
        const Ref<Projectile> shot = Instantiate(bulletPrefab, {.position = from, .rotation = Quat(1, 0, 0, 0)});
        shot->SetDamage(bulletDamage);
        shot->Launch({to, from, Ref<SceneObject>(&GetObject())}, roles);
    }
    nextShot = Time::Now() + timeBetweenShots;
}

} // namespace topfloor
