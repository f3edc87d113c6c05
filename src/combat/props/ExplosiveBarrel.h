#pragma once

#include <vector>

#include "combat/Units.h"
#include "combat/props/Breakable.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class ParticleSystem;
class Rigidbody;

/// A barrel that the agent can shoot like an enemy. It bursts into pieces and explodes: the blast breaks the props
/// around it, pushes and then sets off the barrels in reach one delay later, and hurts the enemies near it. It never
/// hurts the agent.
class ExplosiveBarrel : public Breakable, public ITargetable {
public:
    static void Describe(Fields<ExplosiveBarrel>& fields);

    bool ShouldBreak(BreakSource source) override;
    /// Any hit sets it off; the damage is not counted.
    void Hit(float damage, Vec3 hitDirection, Vec3 impulse) override;
    /// Changes the body's velocity by `impulse`, whatever its mass.
    void Push(Vec3 impulse);
    /// The blast, from where the barrel stands now.
    void Explode();

    float ExplosionBreakRadius() const { return explosionBreakRadius; }
    float ExplosionDmgRadius() const { return explosionDmgRadius; }
    float ExplosionChainDelay() const { return explosionChainDelay; }

private:
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void BreakVirtual(Vec3 pos, Vec3 impulse) override;
    /// Sets off a barrel that the blast reached, from where this one is at that moment.
    void ChainBreak(const Ref<ExplosiveBarrel>& next, Vec3 dir);

    bool movable = false;
    float power = 1;
    Ref<Transform> brokenParent;
    Ref<Transform> clear;
    Ref<ParticleSystem> explosionEffect;
    float explosionBreakRadius = 3;
    float explosionDmgRadius = 2.5f;
    float explosionChainDelay = 0.25f;
    float explosionImpulse = 10;
    float explosionPushImpulse = 3;
    float myPiecesFlySpeed = 1;
    float explosionHeardRadius = 12;
    LayerMask explosionBreakMask = LayerMask::All();
    Ref<Rigidbody> rb;
    std::vector<Ref<Rigidbody>> brokenParts;
};

} // namespace topfloor
