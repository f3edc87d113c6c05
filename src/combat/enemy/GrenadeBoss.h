#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "combat/enemy/BallisticPath.h"
#include "combat/enemy/Projectile.h"
#include "engine/math/Color.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

class Material;
class Mesh;
class ParticleSystem;

/// A thrown grenade. It flies a high arc to where it was aimed, spinning; there it lies with a danger circle of its
/// blast and a countdown over it, and bursts when the fuse runs out, or at once if it meets the agent in flight. The
/// blast breaks what explosions break and hurts the units of the thrower's target roles, and units of no role.
class GrenadeBoss : public Projectile {
public:
    static void Describe(Fields<GrenadeBoss>& fields);

    static constexpr int circleSides = 24;
    static constexpr float circleGrowTime = 0.3f;

    /// A grenade is aimed at where the target is now.
    float GetFlyTime(const ProjectileInfo& info) const override;
    /// Flies from the launch point to the target point; the owner is not needed.
    void Launch(const ProjectileInfo& info, std::int32_t targetRoleMask) override;
    /// Bursts now.
    void Explode();
    /// A flat regular polygon of `n` corners on the ground plane, as a fan from its first corner.
    static Ref<Mesh> PolyMesh(float radius, int n);

    bool Landed() const { return landed; }
    bool Launched() const { return launched; }
    const std::optional<BallisticPath>& FlightPath() const { return path; }
    const Ref<SceneObject>& CircleGO() const { return circleGO; }
    float ExplosionRadius() const { return explosionRadius; }
    float TimeToExplode() const { return timeToExplode; }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Land();

    Ref<ParticleSystem> explosionVfx;
    float fxUpOffset = 0;
    LayerMask explosionMask;
    float explosionRadius = 5;
    float pathHeightMod = 2;
    float timeToExplode = 2;
    Ref<Material> circleMaterial;
    Ref<SceneObject> circleGO;
    float uiTimerOffset = 1.5f;
    Color timerColor{1, 1, 1, 1};
    Vec3 flyRotation{0};
    std::int32_t targetRoleMask = 0;
    std::optional<BallisticPath> path;
    bool landed = false;
    bool launched = false;
    bool exploded = false;
    std::shared_ptr<SingletonTimer::Timer> explodeTimer;
};

} // namespace topfloor
