#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class ITargetable;

/// The two searches over the level's targets that the player's ranged weapons make: the target closest in angle to
/// a shot's line, and the chain of targets that a bouncing projectile visits.
class AutoTargeting {
public:
    /// How far a weapon looks when its projectiles live 3 seconds or more.
    static constexpr float maxAutotarDistance = 20;

    /// Of the targets less than `maxError` degrees off `dir` and nearer than `maxDistance`, the one closest in angle
    /// that a ray from 0.25 above `myPosition` reaches without meeting `wallsMask`; ties go to the earlier. Skips
    /// `antiTarget`, enemies already shot dead, and hit points whose role is not in `targetRoleMask`.
    static Ref<ITargetable> TryFindTarget(Vec3 dir, float maxError, Vec3 myPosition, LayerMask wallsMask,
                                          const Ref<ITargetable>& antiTarget, std::int32_t targetRoleMask,
                                          float maxDistance);
    /// Up to `bouncesAmount` further targets after `target`, each the nearest unvisited one in clear view within
    /// `bounceDistance` of the one before.
    static std::vector<Ref<ITargetable>> TryFindBounces(const Ref<ITargetable>& target, int bouncesAmount,
                                                        float bounceDistance, std::int32_t targetRoleMask);

    /// Where a target stands: its component's position.
    static Vec3 PositionOf(const Ref<ITargetable>& target);
    /// Puts the enemy of a hit-point target on the registry's list of those at which a lethal shot is under way.
    static void MarkAlmostKilled(const Ref<ITargetable>& target);
};

} // namespace topfloor
