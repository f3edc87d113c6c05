#pragma once

#include <cstdint>

#include "combat/modifiers/WeaponModificationSO.h"
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class ParticleSystem;

/// Every projectile hit on a target bursts into a fan of shards, each homing on another target near its line, or
/// flying straight on. The shards may explode where they land.
class ShardsGenerationModSO : public WeaponModificationSO {
public:
    static constexpr float projectileGlobalY = 1.0f;
    /// How far from the hit point a shard starts.
    static constexpr float shift = 1.0f;
    static constexpr float maxAutotarDistance = 20.0f;

    static void Describe(Fields<ShardsGenerationModSO>& fields);

    void OnUpgradeApply(WeaponGameplay&) override {}
    void OnProjectileLaunch(const Ref<WeaponGameplay>&, const Ref<PlayerProjectile>&,
                            const Ref<ITargetable>&) override {}
    /// Arms the fan; it spreads `appearDelay` seconds later from where the projectile hit.
    void OnHit(const Ref<WeaponGameplay>& weapon, const Ref<PlayerProjectile>& projectile,
               const Ref<ITargetable>& target) override;
    /// A shard's own hit.
    void OnHit(const Ref<PlayerProjectile>& projectile, const Ref<ITargetable>& target);

    Ref<PlayerProjectile> LaunchProjectile(bool toDir, const Ref<ITargetable>& target, Vec3 attackDir);
    Vec3 GetShootDirection(bool toDir, const Ref<ITargetable>& target, Vec3 attackDir) const;
    void Explosion(Vec3 pos);

    /// The angle of shard `index` off the hit direction. A fan of one flies straight on.
    float FanAngle(int index) const;

private:
    void SpawnFan(Vec3 projDir, const Ref<ITargetable>& target);
    void OnShardHit(const Ref<PlayerProjectile>& projectile, const Ref<ITargetable>& target) {
        OnHit(projectile, target);
    }

    int shardsAmount = 2;
    float angSpan = 60;
    float hitImpulse = 10;
    float error = 35;
    float appearDelay = 0;
    Ref<PlayerProjectile> shardProjectile;
    int wallBouncesN = 0;
    bool withExplosion = false;
    Ref<ParticleSystem> explosionEffect;
    float explosionRadius = 2;
    LayerMask explosionBreakMask;

    // Kept on the shared asset and overwritten by every hit.
    std::int32_t targetsMask = 0;
    LayerMask wallsMask;
    Vec3 projPos{0};
};

} // namespace topfloor
