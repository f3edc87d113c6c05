#pragma once

#include "combat/Units.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class EnemyFSM;

/// Keeps its enemy unhittable while it reacts to a hit, and for a little while after.
class NoHitBetweenPhases : public Behaviour, public ICheckDamageImmunity {
public:
    static void Describe(Fields<NoHitBetweenPhases>& fields);

    bool CanBeHit(Vec3 hitDirection) override;

private:
    void Start() override;
    void Update() override;
    bool ReactionIsCurrent() const;

    Ref<EnemyFSM> enemyFSM;
    float additionalImmuneTime = 0;
    float immuneTimer = 0;
};

} // namespace topfloor
