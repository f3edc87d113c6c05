#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/tuning/DataProvider.h"
#include "combat/Units.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace topfloor {

/// What an enemy sees with: a vision cone or a circle on the floor. It runs every frame on its own, whatever module
/// is current, and holds the unit that the enemy fights, if any. It is tuned from its own record, but is not one of
/// the modules that take turns.
class TargetingModFSM : public Behaviour, public IDataUser {
public:
    static void Describe(Fields<TargetingModFSM>& fields);

    void Setup(const std::shared_ptr<IDataProvider>& data) override = 0;
    virtual bool HasTarget() { return static_cast<bool>(currentTarget); }
    virtual Ref<IUnit> GetTarget() { return currentTarget; }
    /// How far the enemy sees: the vision distance of a cone, the radius of a circle.
    virtual float GetDistance() = 0;

    /// The roles that it takes as targets, as a mask of `UnitRole` bits. Shooting modules give it to their shots.
    std::int32_t TargetsRoleMask() const { return targetsRoleMask; }
    void SetTargetsRoleMask(std::int32_t mask) { targetsRoleMask = mask; }

    /// The units of a targeted role within `visionDistance` of the point (each scaled by its own vision factor),
    /// nearest first; equal distances keep the registry's order.
    std::vector<Ref<IUnit>> DetectNearestTargets(Vec3 position, float visionDistance) const;

    /// Stops targeting for the rest of the scene: play of the level has ended.
    void Disable();

protected:
    void Awake() override;
    void Start() override;

    std::vector<UnitRole> targetsRole{UnitRole::Player};
    LayerMask wallsMask;
    std::int32_t targetsRoleMask = 0;
    Ref<IUnit> currentTarget;
};

} // namespace topfloor
