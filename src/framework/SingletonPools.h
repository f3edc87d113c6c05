#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/CacheMe.h"
#include "framework/SingletonMono.h"

namespace topfloor {

/// Keeps the sleeping copies of one kind of pool, a stack for each template, on the kind's generated object.
class PoolWatcher : public Behaviour {
public:
    /// A copy of `prototype`: the one put to sleep last, or a new one if none is asleep.
    Ref<SceneObject> Spawn(const Ref<SceneObject>& prototype, Vec3 position, Quat rotation);
    /// Makes one sleeping copy.
    void Preload(const Ref<SceneObject>& prototype);
    /// Puts a copy to sleep; `despawnCall` tells its IPoolable components.
    void Despawn(const Ref<CacheMe>& cacheComp, bool despawnCall);
    void Despawn(const Ref<SceneObject>& go);
    /// Where new copies go.
    Ref<Transform> GetParentForAlive();

    Pool pool = Pool::None;
    Ref<Transform> defaultParentForAlive;
    Ref<Transform> parentForDead;

private:
    using Stack = std::vector<Ref<CacheMe>>;
    Stack& StackOf(const Ref<SceneObject>& prototype);

    // Templates are few, and a list keeps the order free of addresses.
    std::vector<std::pair<Ref<SceneObject>, Stack>> asleepCache;
};

/// Hands out copies of templates. A template with an enabled CacheMe of some kind is pooled: its copies are put to
/// sleep by Delete and reused by Create. Copies go under generated objects that group them by kind.
class SingletonPools : public SingletonMono<SingletonPools> {
public:
    static constexpr std::string_view projectilesPath = "[GENERATED]/Projectiles";
    static constexpr std::string_view entitiesPath = "[GENERATED]/Entities";
    static constexpr std::string_view decalsPath = "[GENERATED]/Decals";
    static constexpr std::string_view soundsPath = "[GENERATED]/Sounds";
    static constexpr std::string_view defaultPath = "[GENERATED]";

    static Ref<SceneObject> Create(const Ref<SceneObject>& prototype, Vec3 position, Quat rotation);
    /// A copy at that world pose, from the pool when the template is pooled; none when its kind has no pool.
    static Ref<SceneObject> Create(const Ref<SceneObject>& prototype, const Ref<SceneObject>& owner, Vec3 position,
                                   Quat rotation);
    /// Makes `amount` sleeping copies of a pooled template.
    static void Preload(const Ref<SceneObject>& prototype, int amount);
    /// Puts a pooled copy to sleep, or destroys what is not pooled.
    static void Delete(const Ref<SceneObject>& go);
    /// A new empty object under "[GENERATED]".
    static Ref<SceneObject> CreateNew(const std::string& name);
    /// The generated object of a kind, found or made; "[GENERATED]" itself for None.
    static Ref<Transform> GetPoolDefaultParent(Pool pool);

    void AddPool(Pool id, bool reparent);
    Ref<PoolWatcher> WatcherOf(Pool id) const;

protected:
    void OnEnable() override;

private:
    static Ref<SceneObject> PlainCopy(const Ref<SceneObject>& prototype, Vec3 position, Quat rotation,
                                      Ref<Transform> parent);
    static Ref<Transform>& RememberedParent(Pool pool);

    static inline Ref<Transform> projectilesParent;
    static inline Ref<Transform> entitiesParent;
    static inline Ref<Transform> decalsParent;
    static inline Ref<Transform> soundsParent;
    static inline Ref<Transform> defaultParent;

    std::map<std::int32_t, Ref<PoolWatcher>> pools;
};

} // namespace topfloor
