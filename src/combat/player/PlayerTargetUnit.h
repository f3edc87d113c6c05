#pragma once

#include "combat/Units.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Character;
class PlayerStatsHandler;
class Rigidbody;

/// The agent as enemies see it: a unit of role `Player` whose hits go to the agent's health. It leaves the registry
/// when the agent dies and comes back when it is revived.
class PlayerTargetUnit : public Behaviour, public IUnit {
public:
    static void Describe(Fields<PlayerTargetUnit>& fields);

    Event<IUnit&>& EventDeath() override { return eventDeath; }
    Vec3 Position() const override { return GetTransform().Position(); }
    /// The planar velocity as (world x, world z, 0).
    Vec3 Velocity() const override;
    UnitRole Role() const override { return role; }
    void SetRole(UnitRole newRole) { role = newRole; }
    Ref<Transform> HitBone() const override;
    float VisionReducement() const override { return 1; }
    void GetHit(float damage, Vec3 killImpulse) override;

    /// Takes the agent off the registry, so that enemies stop targeting it; the level flow does so on a loss.
    void DisableTargeting();

private:
    void Awake() override;
    void OnDied();
    void OnRevived();

    Event<IUnit&> eventDeath;
    Ref<Rigidbody> hitBoneRB;
    UnitRole role = UnitRole::Player;
    Ref<PlayerStatsHandler> playerStatsHandler;
    Ref<Character> character;
};

} // namespace topfloor
