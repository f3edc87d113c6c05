/*
 * Keeps the list of units by listening to each one's death event: a unit enters the list together
 * with a subscription and leaves it together with that subscription. The distance query then reads
 * the same list.
 */
#include "combat/Units.h"

#include <algorithm>

#include "framework/Helper.h"

namespace topfloor {

void UnitsManager::Awake() {
    // Every unit present at the start of the level; those that come later register themselves.
    units = Helper::Find<IUnit>();
    for (const Ref<IUnit>& unit : units) unit->EventDeath() += {this, &UnitsManager::OnUnitDie};
}

std::vector<Ref<IUnit>>::const_iterator UnitsManager::Find(const IUnit& unit) const {
    return std::ranges::find_if(units, [&](const Ref<IUnit>& entry) { return entry == &unit; });
}

bool UnitsManager::Contains(const IUnit& unit) const {
    return Find(unit) != units.end();
}

void UnitsManager::AddUnit(IUnit& unit) {
    if (Contains(unit)) return;
    // Reached only by a unit not yet listed, so a second call adds no second listener.
    unit.EventDeath() += {this, &UnitsManager::OnUnitDie};
    units.emplace_back(&unit);
}

void UnitsManager::RemoveUnit(IUnit& unit) {
    const auto found = Find(unit);
    if (found == units.end()) return;
    unit.EventDeath() -= {this, &UnitsManager::OnUnitDie};
    units.erase(found);
}

std::vector<Ref<IUnit>> UnitsManager::GetUnitsByRoleAndSqrDistance(std::int32_t roleMask, Vec3 position,
                                                                   float sqrDist) const {
    std::vector<Ref<IUnit>> found;
    for (const Ref<IUnit>& unit : units) {
        if (!HasRoleInMask(unit->Role(), roleMask)) continue;
        const Vec3 offset = unit->Position() - position;
        const float factor = unit->VisionReducement();
        // Squared distances avoid a root, so the factor is squared too: with sqrDist 100 and
        // factor 0.5 the limit is 25, a reach of 5.
        if (glm::dot(offset, offset) <= sqrDist * factor * factor) found.push_back(unit);
    }
    return found;
}

} // namespace topfloor
