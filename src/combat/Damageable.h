#pragma once

#include <vector>

#include "combat/Units.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class EnemyFSM;
class EnemyRagdoll;

/// The hit points of an enemy, a hostage or a shootable target, with a bar of segments that pop one by one.
///
/// It asks the vetoes on its object before each hit, and keeps the enemy's place in the registry's almost-killed list
/// up to date. Whatever reacts to a hit or a death listens to its two events.
class Damageable : public Behaviour, public ITargetable {
public:
    /// One segment of the bar.
    struct HealthPoint {
        static void Describe(Fields<HealthPoint>& fields);

        Ref<SpriteRenderer> bar;
        Ref<SpriteRenderer> barBack;
        Ref<SpriteRenderer> barOutline;
        bool disappeared = false;
        bool damaged = false;
    };
    /// Carries the damage and the impulse of the hit.
    using DamageFunc = Event<float, Vec3>;

    static void Describe(Fields<Damageable>& fields);

    /// A hit that leaves the target alive.
    DamageFunc EventDamage;
    /// The hit that kills, once.
    DamageFunc EventDeath;

    void Hit(float damage, Vec3 hitDirection, Vec3 impulse) override { DoDamage(damage, hitDirection, impulse); }
    void DoDamage(float damage, Vec3 hitDirection, Vec3 impulse);
    /// Whether every veto on the object lets a hit from that direction through.
    bool CanBeHit(Vec3 direction) const;

    float Health() const { return health; }
    float HealthMax() const { return healthMax; }
    bool Died() const { return died; }
    const std::vector<HealthPoint>& HealthPoints() const { return healthPoints; }

    Ref<EnemyFSM> GetEnemyFSM() const { return owner; }
    Ref<EnemyRagdoll> GetRagdoll() const { return ownerRagdoll; }
    Ref<IUnit> GetUnit() const { return unit; }
    UnitRole GetRole() const { return unit->Role(); }

private:
    void Start() override;
    void UpdateBar();
    void Pop(HealthPoint& point);
    void Disappear(HealthPoint& point);
    void LeaveAlmostKilled() const;

    std::vector<HealthPoint> healthPoints;
    float health = 1;
    Ref<EnemyFSM> owner;
    Ref<EnemyRagdoll> ownerRagdoll;
    float healthMax = 1;
    bool died = false;
    std::vector<Ref<ICheckDamageImmunity>> immunityCheck;
    Ref<IUnit> unit;
};

} // namespace topfloor
