#pragma once

#include <memory>

#include "ai/tuning/DataProvider.h"
#include "combat/Units.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// What an enemy sees with: a vision cone or a circle on the floor. It is tuned from its own record, but is not one
/// of the modules that take turns.
class TargetingModFSM : public Behaviour, public IDataUser {
public:
    static void Describe(Fields<TargetingModFSM>& fields);

    void Setup(const std::shared_ptr<IDataProvider>&) override {}
    virtual bool HasTarget() = 0;
    virtual Ref<IUnit> GetTarget() = 0;
    /// The distance to the held target.
    virtual float GetDistance() = 0;

    /// The roles that it takes as targets.
    std::int32_t TargetsRoleMask = static_cast<std::int32_t>(UnitRole::Player);
};

} // namespace topfloor
