#pragma once

#include <vector>

#include "engine/scene/Layers.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class EnemyFSM;
class ITargetable;

/// The level's enemies and shootable targets, gathered once when it wakes; the dead stay in it as corpses.
///
/// It answers which enemy is nearest in clear view and which lie within reach of a point, keeps the enemies at which
/// a lethal shot is under way and the corpses already discovered, and relays the enemies' events.
class EnemyCollection : public SingletonMono<EnemyCollection> {
public:
    static void Describe(Fields<EnemyCollection>& fields);

    /// An attack of the player's on the enemy is about to begin.
    Event<EnemyFSM&> EventPreHit;
    /// The enemy took a hit that left it alive.
    Event<EnemyFSM&> EventEnemyDamage;
    /// The enemy died.
    Event<EnemyFSM&> EventEnemyKill;

    /// The enabled enemy nearest to the point, within 1000, that a ray from 0.25 above it reaches without meeting
    /// `blockedMask`, leaving out those almost killed. Also kept in `nearest`.
    Ref<EnemyFSM> GetNearest(Vec3 fromPosition);
    /// The enemies nearer than `radius`, in registry order; with `withObstacles`, only those in clear view; with
    /// `enabledOnly`, only living ones whose own objects are switched on.
    std::vector<Ref<EnemyFSM>> GetEnemies(Vec3 source, float radius, bool withObstacles, bool enabledOnly) const;
    std::vector<Ref<ITargetable>> GetTargetables(Vec3 source, float radius, bool withObstacles, bool enabledOnly) const;
    int GetEnemiesLeft() const;

    void AddToAlmostKilled(const Ref<EnemyFSM>& enemy);
    void DeleteFromAlmostKilled(const Ref<EnemyFSM>& enemy);
    bool IsAlmostKilled(const Ref<EnemyFSM>& enemy) const;
    /// Duplicates are kept.
    void AddToBodySeen(const Ref<EnemyFSM>& enemy) { bodySeen.push_back(enemy); }
    bool IsBodySeen(const Ref<EnemyFSM>& enemy) const;

    void RaisePrehitEvent(EnemyFSM& targetEnemy) { EventPreHit(targetEnemy); }
    void RaiseDamageEvent(EnemyFSM& damagedEnemy) { EventEnemyDamage(damagedEnemy); }
    void RaiseKillEvent(EnemyFSM& dyingEnemy) { EventEnemyKill(dyingEnemy); }
    void SetBlockedMask(LayerMask newBlocked) { blockedMask = newBlocked; }
    LayerMask BlockedMask() const { return blockedMask; }

    static const std::vector<Ref<EnemyFSM>>& AllEnemies() { return instance->allEnemies; }
    static const std::vector<Ref<ITargetable>>& AllTargetables() { return instance->allTargetable; }

    Ref<EnemyFSM> nearest;
    std::vector<Ref<EnemyFSM>> almostKilled;
    std::vector<Ref<EnemyFSM>> bodySeen;

private:
    void Awake() override;
    /// Whether a ray 0.25 above `from`, along the way to `to`, meets nothing of `blockedMask`.
    bool InClearView(Vec3 from, Vec3 to) const;
    template <class T>
    std::vector<Ref<T>> InReach(const std::vector<Ref<T>>& among, Vec3 source, float radius, bool withObstacles,
                                bool enabledOnly) const;

    LayerMask blockedMask;
    std::vector<Ref<EnemyFSM>> allEnemies;
    std::vector<Ref<ITargetable>> allTargetable;
};

} // namespace topfloor
