/*
 * Hands out copies of templates and reuses those that were given back. SingletonPools decides from
 * a template's CacheMe whether it is pooled and passes the work to the PoolWatcher of its kind,
 * which keeps a stack of sleeping copies for each template. Every pooled copy carries its template
 * in CacheMe::prototype, and that is how it finds its way back to the right stack. The watchers
 * are made in OnEnable, so pooled templates need an enabled SingletonPools first.
 */
#include "framework/SingletonPools.h"

#include "engine/scene/Objects.h"
#include "framework/DLog.h"

namespace topfloor {

namespace {

std::string_view PathOf(Pool pool) {
    switch (pool) {
        case Pool::Projectiles: return SingletonPools::projectilesPath;
        case Pool::Entities: return SingletonPools::entitiesPath;
        case Pool::Decals: return SingletonPools::decalsPath;
        case Pool::Audio: return SingletonPools::soundsPath;
        case Pool::None: break;
    }
    return SingletonPools::defaultPath;
}

/// The active object of that name, or a new empty one.
Ref<Transform> FindOrMake(std::string_view name) {
    Ref<SceneObject> found = FindObject(name);
    if (!found) found = SceneObject::Create(std::string(name));
    return &found->GetTransform();
}

} // namespace

Ref<SceneObject> PoolWatcher::Spawn(const Ref<SceneObject>& prototype, Vec3 position, Quat rotation) {
    Stack& stack = StackOf(prototype);
    Ref<CacheMe> copy;
    if (!stack.empty()) {
        copy = stack.back();
        stack.pop_back();
    }
    if (!copy) {
        // Nothing asleep, or the sleeper was destroyed meanwhile: it is dropped.
        const Ref<SceneObject> made = Instantiate(prototype, {position, rotation, GetParentForAlive()});
        copy = made->GetComponent<CacheMe>();
        // Despawn looks up the stack by this field, so it has to be set before the copy can be put
        // to sleep.
        copy->prototype = prototype;
    } else {
        // The pose is set while the copy is still inactive, so whatever reacts to activation finds
        // it in its new place.
        copy->GetTransform().SetPose(position, rotation);
        copy->GetObject().SetActive(true);
    }
    copy->OnSpawn();
    return &copy->GetObject();
}

void PoolWatcher::Preload(const Ref<SceneObject>& prototype) {
    const Ref<SceneObject> copy = Instantiate(prototype, {.parent = parentForDead});
    const Ref<CacheMe> cache = copy->GetComponent<CacheMe>();
    if (!cache) {
        Destroy(copy);
        DLog::Error("You preloading an object without CacheMe!", DLog::Level::Normal, prototype);
        return;
    }
    cache->prototype = prototype;
    // Goes through the ordinary way to sleep, so OnDespawn runs on a copy that was never spawned.
    Despawn(cache, true);
}

void PoolWatcher::Despawn(const Ref<CacheMe>& cacheComp, bool despawnCall) {
    // Told before the object is switched off, while its components are still active.
    if (despawnCall) cacheComp->OnDespawn();
    cacheComp->GetObject().SetActive(false);
    // Added at the end, where Spawn also takes from, so the copy put to sleep last is reused
    // first. The copy stays under its current parent.
    StackOf(cacheComp->prototype).push_back(cacheComp);
}

void PoolWatcher::Despawn(const Ref<SceneObject>& go) {
    Despawn(go->GetComponent<CacheMe>(), true);
}

Ref<Transform> PoolWatcher::GetParentForAlive() {
    if (!defaultParentForAlive) defaultParentForAlive = SingletonPools::GetPoolDefaultParent(pool);
    return defaultParentForAlive;
}

// Finds the template's stack or adds an empty one. Adding a stack may move the others, so a
// returned reference holds only until the next new template; Spawn is done with it before it calls
// Instantiate.
PoolWatcher::Stack& PoolWatcher::StackOf(const Ref<SceneObject>& prototype) {
    for (auto& [key, stack] : asleepCache) {
        if (key == prototype) return stack;
    }
    return asleepCache.emplace_back(prototype, Stack()).second;
}

void SingletonPools::OnEnable() {
    // The base class makes this object the instance and has to run first.
    SingletonMono::OnEnable();
    for (Pool id : {Pool::Projectiles, Pool::Entities, Pool::Decals, Pool::Audio}) AddPool(id, true);
}

void SingletonPools::AddPool(Pool id, bool reparent) {
    if (!reparent) return;
    GetPoolDefaultParent(Pool::None);
    const Ref<Transform> host = GetPoolDefaultParent(id);
    const Ref<PoolWatcher> watcher = host->GetObject().AddComponent<PoolWatcher>([&](PoolWatcher& added) {
        added.pool = id;
        // GetParentForAlive falls back to this same object, so sleeping and waking copies share a
        // parent and differ only in being active.
        added.parentForDead = host;
    });
    pools[static_cast<std::int32_t>(id)] = watcher;
}

Ref<PoolWatcher> SingletonPools::WatcherOf(Pool id) const {
    const auto found = pools.find(static_cast<std::int32_t>(id));
    return found == pools.end() ? nullptr : found->second;
}

Ref<Transform>& SingletonPools::RememberedParent(Pool pool) {
    switch (pool) {
        case Pool::Projectiles: return projectilesParent;
        case Pool::Entities: return entitiesParent;
        case Pool::Decals: return decalsParent;
        case Pool::Audio: return soundsParent;
        case Pool::None: break;
    }
    return defaultParent;
}

Ref<Transform> SingletonPools::GetPoolDefaultParent(Pool pool) {
    Ref<Transform>& remembered = RememberedParent(pool);
    // These parents are static and outlive a scene. One that has been destroyed tests false here,
    // and is then found or made again.
    if (remembered) return remembered;
    const std::string_view path = PathOf(pool);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return remembered = FindOrMake(path);
    // "[GENERATED]/Decals" splits at the slash into the root "[GENERATED]" and the object
    // "Decals"; the default path has no slash and returned above.
    const Ref<Transform> root = FindOrMake(path.substr(0, slash));
    // An object of the kind's name anywhere in the scene is taken over.
    const Ref<Transform> host = FindOrMake(path.substr(slash + 1));
    host->SetParent(root, Keep::World);
    return remembered = host;
}

Ref<SceneObject> SingletonPools::PlainCopy(const Ref<SceneObject>& prototype, Vec3 position, Quat rotation,
                                           Ref<Transform> parent) {
    return Instantiate(prototype, {position, rotation, std::move(parent)});
}

Ref<SceneObject> SingletonPools::Create(const Ref<SceneObject>& prototype, Vec3 position, Quat rotation) {
    return Create(prototype, nullptr, position, rotation);
}

// A null template gives null. One without CacheMe becomes a plain copy under "[GENERATED]", with
// no owner recorded and without using the instance. Pool::None also gives a plain copy there, but
// one that does record its owner and template.
Ref<SceneObject> SingletonPools::Create(const Ref<SceneObject>& prototype, const Ref<SceneObject>& owner, Vec3 position,
                                        Quat rotation) {
    if (!prototype.IsSet()) return nullptr;
    const Ref<CacheMe> cache = prototype->GetComponent<CacheMe>();
    if (!cache.IsSet()) return PlainCopy(prototype, position, rotation, GetPoolDefaultParent(Pool::None));

    Ref<SceneObject> copy;
    if (cache->pool == Pool::None) copy = PlainCopy(prototype, position, rotation, GetPoolDefaultParent(Pool::None));
    if (const Ref<PoolWatcher> watcher = instance->WatcherOf(cache->pool)) {
        // A disabled CacheMe turns reuse off for its template, yet the copy is still grouped with
        // its kind.
        copy = cache->IsEnabled() ? watcher->Spawn(prototype, position, rotation)
                                  : PlainCopy(prototype, position, rotation, watcher->GetParentForAlive());
    }
    if (!copy) return nullptr;
    const Ref<CacheMe> copied = copy->GetComponent<CacheMe>();
    // Written on each creation, because a reused copy still holds its previous owner. Spawn has
    // already called OnSpawn by now, so code run from there cannot rely on the new owner.
    copied->owner = owner;
    copied->prototype = prototype;
    return copy;
}

void SingletonPools::Preload(const Ref<SceneObject>& prototype, int amount) {
    if (!prototype.IsSet()) return;
    const Ref<CacheMe> cache = prototype->GetComponent<CacheMe>();
    // Only templates that Create would take from a pool are prepared; for others the call does
    // nothing.
    if (!cache.IsSet() || !cache->IsEnabled() || cache->pool == Pool::None) return;
    const Ref<PoolWatcher> watcher = instance->WatcherOf(cache->pool);
    if (!watcher) return;
    for (int i = 0; i < amount; ++i) watcher->Preload(prototype);
}

void SingletonPools::Delete(const Ref<SceneObject>& go) {
    const Ref<CacheMe> cache = go.IsSet() ? go->GetComponent<CacheMe>() : nullptr;
    // Mirrors the choice in Create: a copy that did not come from a pool is destroyed instead of
    // being put to sleep.
    if (!cache.IsSet() || cache->pool == Pool::None || !cache->IsEnabled()) {
        Destroy(go);
        return;
    }
    if (const Ref<PoolWatcher> watcher = instance->WatcherOf(cache->pool)) watcher->Despawn(go);
}

Ref<SceneObject> SingletonPools::CreateNew(const std::string& name) {
    const Ref<SceneObject> made = SceneObject::Create(name);
    made->GetTransform().SetParent(GetPoolDefaultParent(Pool::None));
    return made;
}

} // namespace topfloor
