/*
 * Gives projectiles their shared damage, speed and flight time, and implements the straight
 * bullet. Launch sets the bullet's direction and its longest life, Update moves it forward each
 * frame, and the first trigger contact disables it, shows the flash and deals damage around the
 * point of contact. The component's enabled flag marks whether the bullet has burst.
 */
#include "combat/enemy/Projectile.h"

#include "combat/Units.h"
#include "combat/props/Breakable.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

void Projectile::Describe(Fields<Projectile>& fields) {
    fields.Add("damage", &Projectile::damage);
    fields.Add("speed", &Projectile::speed);
}

float Projectile::GetFlyTime(const ProjectileInfo& info) const {
    // Also keeps the division below from meeting a zero speed. At speed 3, a target 12 away takes
    // 4 seconds.
    if (speed <= 0) return std::numeric_limits<float>::infinity();
    return Length(info.targetPosition - info.launchPoint) / speed;
}

void BulletProjectile::Describe(Fields<BulletProjectile>& fields) {
    fields.Inherit<Projectile>();
    fields.Add("damageRadius", &BulletProjectile::damageRadius);
    fields.Add("hitImpulse", &BulletProjectile::hitImpulse);
    fields.Add("damageMask", &BulletProjectile::damageMask);
    fields.Add("visual1", &BulletProjectile::visual1);
    fields.Add("visual2", &BulletProjectile::visual2);
}

void BulletProjectile::Launch(const ProjectileInfo& info, std::int32_t newTargetRoleMask) {
    targetRoleMask = newTargetRoleMask;
    // A bullet that meets nothing is still removed, after 10 seconds.
    Destroy(Ref<SceneObject>(&GetObject()), lifeTime);
    const Ref<Collider> own = GetComponent<Collider>();
    const Ref<Collider> shooter = info.owner ? info.owner->GetComponent<Collider>() : nullptr;
    // The bullet may start inside its shooter's collider, and would otherwise burst there at once.
    if (own && shooter) Physics::IgnoreCollision(*own, *shooter);
    const Vec3 way = info.targetPosition - info.launchPoint;
    // With target and launch point equal there is no direction to take, so the bullet keeps the
    // rotation it was created with.
    if (Length(way) > 0) GetTransform().SetForward(way);
}

void BulletProjectile::Update() {
    Transform& own = GetTransform();
    own.SetPosition(own.Position() + own.Forward() * speed * Time::Delta());
}

void BulletProjectile::OnTriggerEnter(Collider&) {
    if (!IsEnabled()) return;
    // Set before any damage is dealt, so another contact stops at the check above and the bullet
    // hurts its surroundings once.
    SetEnabled(false);
    // What is left of a burst bullet is only its flash: later shots fly through it.
    if (const Ref<Collider> own = GetComponent<Collider>()) own->SetEnabled(false);
    if (visual1) visual1->SetEnabled(false);
    if (visual2) {
        visual2->SetEnabled(true);
        visual2->GetTransform().TweenScale(flashScale, flashTime);
        SingletonTimer::AddTimer(flashTime, {this, &BulletProjectile::HideFlash});
    }
    // The 3 seconds outlast the 0.15 seconds of the flash, so HideFlash runs before the object
    // goes.
    Destroy(Ref<SceneObject>(&GetObject()), remainsTime);

    const Vec3 at = GetTransform().Position();
    for (const Ref<Collider>& reached : Physics::OverlapSphere(at, damageRadius, damageMask)) {
        SceneObject& object = reached->GetObject();
        if (const Ref<Breakable> prop = object.GetComponent<Breakable>()) {
            if (prop->ShouldBreak(BreakSource::FromShooting)) {
                prop->Break(at, Normalized(prop->GetTransform().Position() - at));
            }
        }
        if (const Ref<IUnit> unit = object.GetComponent<IUnit>()) {
            // A unit without a role, such as a hidden agent, is hurt as well.
            if (unit->Role() == UnitRole::None || UnitsManager::HasRoleInMask(unit->Role(), targetRoleMask)) {
                // The direction has length 1, so the push is hitImpulse strong wherever in the
                // radius the unit stands.
                unit->GetHit(damage, Normalized(unit->Position() - at) * hitImpulse);
            }
        }
    }
}

void BulletProjectile::HideFlash() {
    if (visual2) visual2->SetEnabled(false);
}

} // namespace topfloor
