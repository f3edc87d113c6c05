#pragma once

#include "combat/Units.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// A shield carried in front: hits from within the span of `immunityAngleSpan` degrees centred on the facing are
/// refused.
class NoHitToShield : public Behaviour, public ICheckDamageImmunity {
public:
    static void Describe(Fields<NoHitToShield>& fields);

    /// `direction` points from the body back toward where the hit came from.
    bool CanBeHit(Vec3 direction) override;

private:
    float immunityAngleSpan = 90;
};

} // namespace topfloor
