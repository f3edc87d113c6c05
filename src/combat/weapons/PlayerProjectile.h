#pragma once

#include <cstdint>
#include <vector>

#include "combat/modifiers/WeaponStatsModSO.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class Damageable;
class ITargetable;
class MeshRenderer;

/// What the player's projectile and throwing weapons launch, and what a shard fan spreads. Launched at a target it
/// chases that target's aim point exactly; launched in a direction it flies straight and hits the first eligible
/// target it touches. On arrival it deals one point with a push, then moves on along its chain, sticks into the
/// body, flies on through, or vanishes. Walls stop it, turn it a set number of times, or hold it.
class PlayerProjectile : public Behaviour {
public:
    static void Describe(Fields<PlayerProjectile>& fields);

    void LaunchAtEnemy(Vec3 myPos, const Ref<ITargetable>& tar, float newHitImpulse);
    /// `ignored` is a target the shot passes through: the main target of a side shot.
    void LaunchAtDir(Vec3 myPos, Vec3 direction, const Ref<ITargetable>& ignored, float newHitImpulse);
    void Launch(const Ref<ITargetable>& newTarget, Vec3 startPos, Vec3 direction, float newHitImpulse);
    /// The bounce chain, current target first.
    void SetTargets(const std::vector<Ref<ITargetable>>& tars);
    /// Overrides one of its stats; the value must be of the stat's kind.
    void ApplyModification(WeaponStatsModSO::ProjectileModifyType modifyType, const ModifyData& data);
    /// Where it is heading now, normalised.
    Vec3 GetMovementDir() const;

    /// The point that a projectile chasing this target flies at: the hit bone of an enemy, else a little above it.
    static Vec3 AimPoint(const Ref<ITargetable>& tar);

    float FlightSpeed() const { return flightSpeed; }
    int BouncesN() const { return bouncesN; }
    float BounceDistance() const { return bounceDistance; }
    float BulletLifetime() const { return bulletLifetime; }
    std::int32_t TargetsMask() const { return targetsMask; }
    void SetTargetsMask(std::int32_t mask) { targetsMask = mask; }
    LayerMask WallsMask() const { return wallsMask; }
    void SetWallsMask(LayerMask mask) { wallsMask = mask; }
    bool PiercingShot() const { return piercingShot; }
    void SetPiercingShot(bool on) { piercingShot = on; }
    int WallBounceN() const { return wallBounceN; }
    const Ref<ITargetable>& Target() const { return target; }
    const std::vector<Ref<ITargetable>>& Targets() const { return targets; }

    /// A hit of a target, or a stop in a wall (with none).
    Event<Ref<PlayerProjectile>, Ref<ITargetable>> EventHit;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsEligible(const Damageable& damageable, bool mainTarget) const;
    void DestroyTarget(Vec3 hitDir, const Ref<ITargetable>& tar);
    void OnTargetHit(Vec3 hitDir);
    void HitWall();
    /// Breaks the prop that `other` belongs to when shots break it; answers whether it did.
    bool BreakGlass(Collider& other);
    /// A target that is no hit-point component, such as a barrel, gives way to the hit.
    void BreakTarget(const Ref<ITargetable>& tar, Vec3 impulse);
    /// Whether `other` is part of the agent, which its own projectiles pass.
    static bool IsAgent(const Collider& other);
    void HideProjectile();
    void ShowOutline(bool on);

    float flightSpeed = 1;
    float depthInside = 0.3f;
    bool stayInWalls = true;
    Vec3 launchLocAng{0};
    float launchScaleIncrease = 1.2f;
    Ref<MeshRenderer> visualMR;
    std::vector<Ref<MeshRenderer>> visualMRs;
    Ref<SceneObject> enableOnLaunch;
    Ref<SceneObject> disableOnLaunch;
    Ref<SceneObject> outline;
    LayerMask enemyBonesMask;
    int wallBounceN = 0;
    int bouncesN = 0;
    float bounceDistance = 0;
    float bulletLifetime = 10000;
    std::int32_t targetsMask = 0;
    LayerMask wallsMask;
    bool piercingShot = false;
    Vec3 tarDir{0};
    Ref<ITargetable> target;
    Ref<ITargetable> antitarget;
    std::vector<Ref<ITargetable>> targets;
    float hitImpulse = 10;
    float hitDistance = 0.3f;
    Quat rot0{1, 0, 0, 0};
};

} // namespace topfloor
