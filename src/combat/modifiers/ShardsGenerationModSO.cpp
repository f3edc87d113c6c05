/*
 * Turns a projectile's hit on a target into a delayed fan of new projectiles. The three-argument
 * OnHit stores the hit point and masks in members and sets a timer; SpawnFan then turns the hit
 * direction for each shard, looks for a target along it and calls LaunchProjectile, which sends
 * the shard at that target or straight on. A shard's own hit comes back to the two-argument OnHit,
 * which can explode but does not start another fan.
 */
#include "combat/modifiers/ShardsGenerationModSO.h"

#include "combat/modifiers/ExplosionOnHitModSO.h"
#include "combat/weapons/AutoTargeting.h"
#include "combat/weapons/PlayerProjectile.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Objects.h"
#include "framework/Helper.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

void ShardsGenerationModSO::Describe(Fields<ShardsGenerationModSO>& fields) {
    fields.Add("shardsAmount", &ShardsGenerationModSO::shardsAmount);
    fields.Add("angSpan", &ShardsGenerationModSO::angSpan);
    fields.Add("hitImpulse", &ShardsGenerationModSO::hitImpulse);
    fields.Add("error", &ShardsGenerationModSO::error);
    fields.Add("appearDelay", &ShardsGenerationModSO::appearDelay);
    fields.Require("shardProjectile", &ShardsGenerationModSO::shardProjectile);
    fields.Add("wallBouncesN", &ShardsGenerationModSO::wallBouncesN);
    fields.Add("withExplosion", &ShardsGenerationModSO::withExplosion);
    fields.Add("explosionEffect", &ShardsGenerationModSO::explosionEffect);
    fields.Add("explosionRadius", &ShardsGenerationModSO::explosionRadius);
    fields.Add("explosionBreakMask", &ShardsGenerationModSO::explosionBreakMask);
}

void ShardsGenerationModSO::OnHit(const Ref<WeaponGameplay>&, const Ref<PlayerProjectile>& projectile,
                                  const Ref<ITargetable>& target) {
    // An instant hit has no projectile to burst, and one that ended in a wall no target to fan out from.
    if (!projectile.IsSet() || !target.IsSet()) return;
    targetsMask = projectile->TargetsMask();
    wallsMask = projectile->WallsMask();
    // LaunchProjectile and GetShootDirection both measure from this point, so it has to be set
    // before either is called.
    projPos = projectile->GetTransform().Position();
    const Vec3 projDir = AutoTargeting::PositionOf(target) - projPos;
    // `target` is a reference that may not outlast this call, so the timer captures a copy.
    const Ref<ITargetable> hitTarget = target;
    // Bound to this asset, which no scene owns: the fan spreads even if the weapon is gone by then.
    SingletonTimer::AddTimer(appearDelay, {this, [this, projDir, hitTarget] { SpawnFan(projDir, hitTarget); }});
}

float ShardsGenerationModSO::FanAngle(int index) const {
    // Also keeps the division below from dividing by zero for a single shard.
    if (shardsAmount < 2) return 0;
    // Spreads the shards evenly with both edges included: a span of 60 gives -30 and 30 for two
    // shards, and -30, 0 and 30 for three.
    const float t = static_cast<float>(index) / static_cast<float>(shardsAmount - 1);
    return Lerp(-angSpan / 2, angSpan / 2, t);
}

void ShardsGenerationModSO::SpawnFan(Vec3 projDir, const Ref<ITargetable>& target) {
    for (int i = 0; i < shardsAmount; ++i) {
        // The fan lies flat: only x and z are turned, and the height is dropped.
        const Vec2 turned = Helper::RotateVector(Vec2(projDir.x, projDir.z), FanAngle(i));
        const Vec3 dir(turned.x, 0, turned.y);
        const Ref<ITargetable> found =
            AutoTargeting::TryFindTarget(dir, error, projPos, wallsMask, target, targetsMask, maxAutotarDistance);
        LaunchProjectile(!found.IsSet(), found, Normalized(dir));
    }
}

// A homing shard starts towards its target rather than along its fan line, so `attackDir` counts
// only when `toDir` is set.
Vec3 ShardsGenerationModSO::GetShootDirection(bool toDir, const Ref<ITargetable>& target, Vec3 attackDir) const {
    if (toDir) return attackDir;
    if (target) return Normalized(AutoTargeting::PositionOf(target) - projPos);
    return Vec3(0);
}

Ref<PlayerProjectile> ShardsGenerationModSO::LaunchProjectile(bool toDir, const Ref<ITargetable>& target,
                                                              Vec3 attackDir) {
    const Vec3 shootDir = GetShootDirection(toDir, target, attackDir);
    Vec3 start = projPos + shootDir * shift;
    start.y = projectileGlobalY;
    const Ref<PlayerProjectile> shard = Instantiate(shardProjectile);
    if (toDir) {
        shard->LaunchAtDir(start, attackDir, nullptr, hitImpulse);
    } else {
        AutoTargeting::MarkAlmostKilled(target);
        shard->LaunchAtEnemy(start, target, hitImpulse);
    }
    shard->SetTargetsMask(targetsMask);
    shard->SetWallsMask(wallsMask);
    // Goes through OnShardHit because OnHit has two overloads, and that name stands for just one
    // of them.
    shard->EventHit += {this, &ShardsGenerationModSO::OnShardHit};
    shard->ApplyModification(WeaponStatsModSO::ProjectileModifyType::WallBounceN, wallBouncesN);
    return shard;
}

void ShardsGenerationModSO::OnHit(const Ref<PlayerProjectile>& projectile, const Ref<ITargetable>&) {
    if (withExplosion && projectile.IsSet()) Explosion(projectile->GetTransform().Position());
}

void ShardsGenerationModSO::Explosion(Vec3 pos) {
    // No target is spared, so an enemy hit by the shard can take the blast's point as well.
    ExplosionOnHitModSO::Explode({explosionRadius, hitImpulse, explosionEffect, explosionBreakMask}, pos, nullptr);
}

} // namespace topfloor
