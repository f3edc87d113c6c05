/*
 * Chooses targets for ranged weapons from those the enemy registry lists. TryFindTarget makes one
 * pass and keeps the best angle, while TryFindBounces repeats a nearest-target search from each
 * pick in turn. Both filter through MayAimAt, which consults the almost-killed list that
 * MarkAlmostKilled feeds, so marking one enemy steers later searches to others. The searches
 * themselves mark nothing.
 */
#include "combat/weapons/AutoTargeting.h"

#include <algorithm>

#include "ai/EnemyCollection.h"
#include "ai/bosses/BossBaseFSM.h"
#include "combat/Damageable.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace topfloor {

namespace {

/// Rays of sight start this far above the shooter, below any table top.
constexpr float sightHeight = 0.25f;
constexpr float farAway = 10000;

/// Whether a hit-point component may be aimed at: its enemy is not already shot dead, and its role is wanted.
/// Other targets, such as barrels, always may.
bool MayAimAt(const Ref<ITargetable>& candidate, std::int32_t targetRoleMask) {
    const Ref<Damageable> damageable = candidate.As<Damageable>();
    if (!damageable.IsSet()) return true;
    const Ref<EnemyFSM> enemy = damageable->GetEnemyFSM();
    // The registry must exist by the time an enemy is tested, as its instance is used here without
    // a check.
    if (enemy.IsSet() && EnemyCollection::instance->IsAlmostKilled(enemy)) return false;
    // Hit points without a unit count as role None, and the mask then decides on them like on any
    // other role.
    const UnitRole role = damageable->GetUnit().IsSet() ? damageable->GetRole() : UnitRole::None;
    return UnitsManager::HasRoleInMask(role, targetRoleMask);
}

/// A boss is shot only where the agent aims: a side bullet or a shard never turns toward one.
bool IsBoss(const Ref<ITargetable>& candidate) {
    const Ref<Damageable> damageable = candidate.As<Damageable>();
    if (!damageable.IsSet()) return false;
    const Ref<EnemyFSM> enemy = damageable->GetEnemyFSM();
    return enemy.IsSet() && enemy.As<BossBaseFSM>().IsSet();
}

} // namespace

// The target must be set and be a Component, since the cast result is used directly.
Vec3 AutoTargeting::PositionOf(const Ref<ITargetable>& target) {
    return target.As<Component>()->GetTransform().Position();
}

void AutoTargeting::MarkAlmostKilled(const Ref<ITargetable>& target) {
    const Ref<Damageable> damageable = target.As<Damageable>();
    if (!damageable.IsSet() || !EnemyCollection::instance) return;
    if (const Ref<EnemyFSM> enemy = damageable->GetEnemyFSM(); enemy.IsSet())
        EnemyCollection::instance->AddToAlmostKilled(enemy);
}

Ref<ITargetable> AutoTargeting::TryFindTarget(Vec3 dir, float maxError, Vec3 myPosition, LayerMask wallsMask,
                                              const Ref<ITargetable>& antiTarget, std::int32_t targetRoleMask,
                                              float maxDistance) {
    Ref<ITargetable> best;
    // The limit tightens with each accepted target. With maxError 30 and clear candidates at 20,
    // 25 and 10 degrees, 20 is taken, 25 refused and 10 taken.
    float limit = maxError;
    for (const Ref<ITargetable>& candidate : EnemyCollection::AllTargetables()) {
        if (!candidate.IsSet() || !MayAimAt(candidate, targetRoleMask) || IsBoss(candidate)) continue;
        if (candidate == antiTarget) continue;
        const Vec3 toCandidate = PositionOf(candidate) - myPosition;
        const float angle = Angle(dir, toCandidate);
        const float distance = Length(toCandidate);
        // Written as a negation, this also drops a candidate whose angle is not a number, because
        // such comparisons are false.
        if (!(angle < limit && distance < maxDistance)) continue;
        // The ray comes last, so it is cast only for a candidate that would win. It runs parallel
        // to the line to the target and as long, ending 0.25 above the target's position. A
        // blocked candidate leaves the limit unchanged.
        if (Physics::Raycast(myPosition + Vec3(0, sightHeight, 0), Normalized(toCandidate), distance, wallsMask))
            continue;
        best = candidate;
        limit = angle;
    }
    return best;
}

std::vector<Ref<ITargetable>> AutoTargeting::TryFindBounces(const Ref<ITargetable>& target, int bouncesAmount,
                                                            float bounceDistance, std::int32_t targetRoleMask) {
    std::vector<Ref<ITargetable>> chain;
    Vec3 source = PositionOf(target);
    for (int bounce = 0; bounce < bouncesAmount; ++bounce) {
        // The search is centred on the latest pick, so the chain can travel further than
        // bounceDistance from its start.
        const std::vector<Ref<ITargetable>> candidates =
            EnemyCollection::instance->GetTargetables(source, bounceDistance, true, true);
        Ref<ITargetable> pick;
        float nearest = farAway;
        for (const Ref<ITargetable>& candidate : candidates) {
            // Skipping those already in the chain keeps the projectile from bouncing back and
            // forth between two neighbours.
            if (std::ranges::find(chain, candidate) != chain.end()) continue;
            const float distance = Distance(PositionOf(candidate), source);
            if (distance < nearest && MayAimAt(candidate, targetRoleMask)) {
                pick = candidate;
                nearest = distance;
            }
        }
        // With nothing left in reach the chain ends early: 3 bounces asked for and 2 found return
        // 2 targets.
        if (!pick.IsSet()) break;
        chain.push_back(pick);
        source = PositionOf(pick);
    }
    return chain;
}

} // namespace topfloor
