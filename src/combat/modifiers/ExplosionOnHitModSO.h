#pragma once

#include "combat/modifiers/WeaponModificationSO.h"
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class ParticleSystem;

/// Every hit of the weapon explodes: props near it break and enemies near it take a point each.
class ExplosionOnHitModSO : public WeaponModificationSO {
public:
    /// The height of a blast's centre.
    static constexpr float projectileGlobalY = 1.0f;

    /// What one blast does, shared by the explosion and the exploding shards.
    struct Blast {
        float radius = 0;
        float hitImpulse = 0;
        Ref<ParticleSystem> effect;
        LayerMask breakMask;
    };

    static void Describe(Fields<ExplosionOnHitModSO>& fields);

    void OnUpgradeApply(WeaponGameplay&) override {}
    void OnProjectileLaunch(const Ref<WeaponGameplay>&, const Ref<PlayerProjectile>&,
                            const Ref<ITargetable>&) override {}
    /// Explodes at the target, or where the projectile ended when it hit none.
    void OnHit(const Ref<WeaponGameplay>& weapon, const Ref<PlayerProjectile>& projectile,
               const Ref<ITargetable>& target) override;

    /// A blast at `pos` that spares `ignoreTarget`, which the shot itself has hit.
    void Explosion(Vec3 pos, const Ref<ITargetable>& ignoreTarget);

    /// Shows the effect at shot height, sounds it, breaks the props and hurts the enemies strictly within the
    /// radius, walls or not, except `ignoreTarget`.
    static void Explode(const Blast& blast, Vec3 pos, const Ref<ITargetable>& ignoreTarget);

private:
    /// Breaks the props on the blast's mask within its radius that give way to explosions.
    static void BreakProps(const Blast& blast, Vec3 pos);

    float explosionRadius = 2;
    float hitImpulse = 10;
    Ref<ParticleSystem> explosionEffect;
    LayerMask explosionBreakMask;
    bool enableAlert = false;
};

} // namespace topfloor
