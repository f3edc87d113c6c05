/*
 * Shared base for targeting: turns the listed roles into a bit mask, finds matching units around a
 * point, and drops the target for good when gameplay finishes.
 */
#include "ai/senses/TargetingModFSM.h"

#include <algorithm>

#include "flow/levels/LevelEndFunctions.h"

namespace topfloor {

void TargetingModFSM::Describe(Fields<TargetingModFSM>& fields) {
    fields.Add("targetsRole", &TargetingModFSM::targetsRole);
    fields.Add("wallsMask", &TargetingModFSM::wallsMask);
}

void TargetingModFSM::Awake() {
    targetsRoleMask = 0;
    // Replaces any mask set before Awake; an empty list gives 0, and a role listed twice changes
    // nothing.
    for (const UnitRole role : targetsRole) targetsRoleMask |= static_cast<std::int32_t>(role);
}

void TargetingModFSM::Start() {
    if (LevelEndFunctions::instance)
        LevelEndFunctions::instance->EventGameplayFinished += {this, &TargetingModFSM::Disable};
}

void TargetingModFSM::Disable() {
    SetEnabled(false);
    currentTarget = nullptr;
}

std::vector<Ref<IUnit>> TargetingModFSM::DetectNearestTargets(Vec3 position, float visionDistance) const {
    if (!UnitsManager::instance) return {};
    std::vector<Ref<IUnit>> units = UnitsManager::instance->GetUnitsByRoleAndSqrDistance(
        targetsRoleMask, position, visionDistance * visionDistance);
    if (units.size() > 1) {
        std::ranges::stable_sort(units, {}, [&](const Ref<IUnit>& unit) {
            const Vec3 offset = unit->Position() - position;
            // Squared length sorts in the same order as length, without a root. Height counts
            // here.
            return glm::dot(offset, offset);
        });
    }
    return units;
}

} // namespace topfloor
