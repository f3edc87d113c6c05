#pragma once

#include <cstdint>
#include <limits>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

class MeshRenderer;

/// Where a shot goes, from where, and who fired it.
struct ProjectileInfo {
    Vec3 targetPosition{0};
    Vec3 launchPoint{0};
    Ref<SceneObject> owner;
};

/// What enemies fire: a copy of a ready-made template, given its damage and speed by the shooter and then launched
/// with the roles that it may hurt.
class Projectile : public Behaviour {
public:
    static void Describe(Fields<Projectile>& fields);

    float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Seconds to cover the straight way from the launch point to the target; endless for a projectile that does not
    /// move.
    virtual float GetFlyTime(const ProjectileInfo& info) const;
    virtual void Launch(const ProjectileInfo& info, std::int32_t targetRoleMask) = 0;

protected:
    float damage = 1;
    float speed = 3;
};

/// The enemies' straight bullet. It flies along its forward axis and, at the first thing its trigger meets, bursts:
/// everything within a small radius takes the hit, props break and units of the targeted roles (or of none) are hurt.
class BulletProjectile : public Projectile {
public:
    static void Describe(Fields<BulletProjectile>& fields);

    static constexpr float lifeTime = 10;
    static constexpr float flashTime = 0.15f;
    static constexpr float flashScale = 1.35f;
    static constexpr float remainsTime = 3;

    void Launch(const ProjectileInfo& info, std::int32_t targetRoleMask) override;

protected:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void HideFlash();

    float damageRadius = 0.3f;
    float hitImpulse = 10;
    LayerMask damageMask;
    Ref<MeshRenderer> visual1;
    Ref<MeshRenderer> visual2;
    std::int32_t targetRoleMask = 0;
};

} // namespace topfloor
