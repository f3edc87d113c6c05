/*
 * Gathers enemies and targets into two lists on waking and answers later questions by walking them
 * from front to back. Nothing here takes an entry out of either list, so the queries skip null,
 * dead or switched-off ones as they need to. The two reach queries share one template, which reads
 * the switch and position of both element types through their component. A separate list of almost
 * killed enemies narrows the search for the nearest.
 */
#include "ai/EnemyCollection.h"

#include <algorithm>

#include "ai/EnemyFSM.h"
#include "combat/Damageable.h"
#include "debugdraw/DDraw.h"
#include "engine/scene/Scenes.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

constexpr float nearestLimit = 1000;
constexpr Vec3 eyeRise{0, 0.25f, 0};

const Component& ComponentOf(const EnemyFSM& enemy) {
    return enemy;
}
// The cast is checked at run time: a target whose object is not also a component throws
// std::bad_cast.
const Component& ComponentOf(const ITargetable& target) {
    return dynamic_cast<const Component&>(target);
}

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const Ref<T>& entry) {
    return std::ranges::find(list, entry) != list.end();
}

} // namespace

void EnemyCollection::Describe(Fields<EnemyCollection>& fields) {
    fields.Add("blockedMask", &EnemyCollection::blockedMask);
}

void EnemyCollection::Awake() {
    // Every enemy on an active object, switched on or not; every shootable target that is on.
    for (const Ref<Scene>& scene : Scenes::Loaded()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (!root->IsActiveSelf()) continue;
            for (const Ref<EnemyFSM>& enemy : root->GetComponentsInChildren<EnemyFSM>(Search::Active)) {
                if (enemy->GetObject().IsActive()) allEnemies.push_back(enemy);
            }
        }
    }
    allTargetable = Helper::Find<ITargetable>();
}

bool EnemyCollection::InClearView(Vec3 from, Vec3 to) const {
    const Vec3 offset = to - from;
    const float distance = glm::length(offset);
    // Two equal points give no direction to divide out, so they count as in clear view.
    if (distance <= 0) return true;
    RaycastHit hit;
    // Direction and length come from the unraised points, so the ray runs parallel to the line
    // between them and ends 0.25 above the goal.
    return !DDraw::Raycast(from + eyeRise, offset / distance, hit, distance,
                           static_cast<std::int32_t>(blockedMask.bits));
}

Ref<EnemyFSM> EnemyCollection::GetNearest(Vec3 fromPosition) {
    nearest = nullptr;
    float best = nearestLimit;
    for (const Ref<EnemyFSM>& enemy : allEnemies) {
        // Death switches an enemy's master off, so the enabled test also drops corpses.
        if (!enemy || !enemy->IsEnabled() || IsAlmostKilled(enemy)) continue;
        const float distance = glm::length(enemy->Position() - fromPosition);
        // Tested before the ray so that farther enemies cost no cast: at distances 12, 8 and 10,
        // all in view, 12 is taken, 8 replaces it and 10 stops here. On a tie the earlier entry
        // stays.
        if (distance >= best) continue;
        if (!InClearView(fromPosition, enemy->Position())) continue;
        nearest = enemy;
        best = distance;
    }
    return nearest;
}

template <class T>
std::vector<Ref<T>> EnemyCollection::InReach(const std::vector<Ref<T>>& among, Vec3 source, float radius,
                                             bool withObstacles, bool enabledOnly) const {
    std::vector<Ref<T>> found;
    for (const Ref<T>& element : among) {
        if (!element) continue;
        const Component& component = ComponentOf(*element);
        // The object's own switch only: one whose parent is off still counts.
        if (enabledOnly && !(component.IsEnabled() && component.GetObject().IsActiveSelf())) continue;
        const Vec3 position = component.GetTransform().Position();
        // The edge is outside: with radius 5, an element at exactly 5 is dropped, and radius 0
        // finds nothing.
        if (radius <= glm::length(position - source)) continue;
        if (withObstacles && !InClearView(source, position)) continue;
        found.push_back(element);
    }
    return found;
}

std::vector<Ref<EnemyFSM>> EnemyCollection::GetEnemies(Vec3 source, float radius, bool withObstacles,
                                                       bool enabledOnly) const {
    return InReach(allEnemies, source, radius, withObstacles, enabledOnly);
}

std::vector<Ref<ITargetable>> EnemyCollection::GetTargetables(Vec3 source, float radius, bool withObstacles,
                                                              bool enabledOnly) const {
    return InReach(allTargetable, source, radius, withObstacles, enabledOnly);
}

int EnemyCollection::GetEnemiesLeft() const {
    return static_cast<int>(std::ranges::count_if(allEnemies, [](const Ref<EnemyFSM>& enemy) {
        // EnemyFSM fetches its hit points in Start, so an enemy that has not started yet is not
        // counted.
        return enemy && enemy->GetDamageable() && !enemy->GetDamageable()->Died();
    }));
}

void EnemyCollection::AddToAlmostKilled(const Ref<EnemyFSM>& enemy) {
    // Refusing duplicates lets DeleteFromAlmostKilled erase a single match and be done.
    if (enemy.IsSet() && !IsAlmostKilled(enemy)) almostKilled.push_back(enemy);
}

void EnemyCollection::DeleteFromAlmostKilled(const Ref<EnemyFSM>& enemy) {
    if (const auto found = std::ranges::find(almostKilled, enemy); found != almostKilled.end())
        almostKilled.erase(found);
}

bool EnemyCollection::IsAlmostKilled(const Ref<EnemyFSM>& enemy) const {
    return enemy.IsSet() && Contains(almostKilled, enemy);
}

bool EnemyCollection::IsBodySeen(const Ref<EnemyFSM>& enemy) const {
    return enemy.IsSet() && Contains(bodySeen, enemy);
}

} // namespace topfloor
