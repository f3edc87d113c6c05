/*
 * Turns a weapon hit into an area blast. OnHit picks the centre and sets it to the shot height,
 * Explosion adds the asset's own settings and the optional alarm, and the static Explode works
 * from a Blast alone, so other modifications can use it without this asset. Explode shows and
 * sounds the blast, breaks props and only then looks for enemies, so a scene with no enemy
 * collection still gets the rest.
 */
#include "combat/modifiers/ExplosionOnHitModSO.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/alarm/AlertEnabler.h"
#include "combat/Damageable.h"
#include "combat/props/Breakable.h"
#include "combat/weapons/AutoTargeting.h"
#include "combat/weapons/PlayerProjectile.h"
#include "economy/AudioManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

namespace {

/// An explosion's effect ends itself after this long.
constexpr float effectLifetime = 2;
/// How hard a blast throws the props it breaks.
constexpr float breakPush = 10;

} // namespace

void ExplosionOnHitModSO::Describe(Fields<ExplosionOnHitModSO>& fields) {
    fields.Add("explosionRadius", &ExplosionOnHitModSO::explosionRadius);
    fields.Add("hitImpulse", &ExplosionOnHitModSO::hitImpulse);
    fields.Add("explosionEffect", &ExplosionOnHitModSO::explosionEffect);
    fields.Add("explosionBreakMask", &ExplosionOnHitModSO::explosionBreakMask);
    fields.Add("enableAlert", &ExplosionOnHitModSO::enableAlert);
}

void ExplosionOnHitModSO::OnHit(const Ref<WeaponGameplay>&, const Ref<PlayerProjectile>& projectile,
                                const Ref<ITargetable>& target) {
    Vec3 centre;
    // The target's position wins over the projectile's; with neither there is no place for a blast
    // and nothing happens.
    if (target) {
        centre = AutoTargeting::PositionOf(target);
    } else if (projectile) {
        centre = projectile->GetTransform().Position();
    } else {
        return;
    }
    centre.y = projectileGlobalY;
    Explosion(centre, target);
}

void ExplosionOnHitModSO::Explosion(Vec3 pos, const Ref<ITargetable>& ignoreTarget) {
    // The braces fill Blast by position, so this order must match its members.
    Explode({explosionRadius, hitImpulse, explosionEffect, explosionBreakMask}, pos, ignoreTarget);
    // A level without an alarm has no one to tell.
    if (enableAlert && AlertEnabler::instance) AlertEnabler::instance->Alert(pos);
}

void ExplosionOnHitModSO::Explode(const Blast& blast, Vec3 pos, const Ref<ITargetable>& ignoreTarget) {
    if (blast.effect.IsSet()) {
        const Ref<ParticleSystem> effect =
            Instantiate(blast.effect, {.position = Vec3(pos.x, projectileGlobalY, pos.z)});
        Transform& placed = effect->GetTransform();
        // Multiplies the effect's own scale, so one made at scale 1 shows at 2 for a radius of 2.
        placed.SetLocalScale(placed.LocalScale() * blast.radius);
        effect->Play();
        Destroy(Ref<SceneObject>(&effect->GetObject()), effectLifetime);
    }
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Explosion, pos);
    BreakProps(blast, pos);
    if (!EnemyCollection::instance) return;
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::instance->GetEnemies(pos, blast.radius, false, true)) {
        const Ref<Damageable> damageable = enemy->GetDamageable();
        // A null `ignoreTarget` matches no set damageable, so such a blast spares nobody in range.
        if (!damageable.IsSet() || Ref<ITargetable>(damageable) == ignoreTarget) continue;
        // Only the direction is kept, so the push does not weaken with distance from the centre.
        const Vec3 dir = Normalized(enemy->GetTransform().Position() - pos);
        damageable->DoDamage(1, -dir, dir * blast.hitImpulse);
    }
}

} // namespace topfloor

namespace topfloor {

void ExplosionOnHitModSO::BreakProps(const Blast& blast, Vec3 pos) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(pos, blast.radius, blast.breakMask)) {
        // The collider may sit on a child of the prop, and a prop with several colliders can come
        // up more than once.
        const Ref<Breakable> breakable = collider->GetComponentInParent<Breakable>();
        if (!breakable || !breakable->ShouldBreak(BreakSource::FromExplosion)) continue;
        breakable->Break(pos, Normalized(breakable->GetTransform().Position() - pos) * breakPush);
    }
}

} // namespace topfloor
