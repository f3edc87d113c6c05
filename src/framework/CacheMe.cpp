/*
 * Passes a pooled copy's spawn and despawn on to its poolable components. The list is gathered on
 * Awake and reused, so handing out a copy needs no search.
 */
#include "framework/CacheMe.h"

#include "framework/DLog.h"

namespace topfloor {

void CacheMe::Describe(Fields<CacheMe>& fields) {
    fields.Add("pool", &CacheMe::pool);
}

void CacheMe::OnSpawn() {
    DLog::Log("Spawned " + Name(), DLog::Level::UltraVerbose, this, "POOL (CR)");
    for (const Ref<IPoolable>& poolable : poolables) poolable->OnSpawn();
}

void CacheMe::OnDespawn() {
    DLog::Log("Despawned " + Name(), DLog::Level::UltraVerbose, this, "POOL (CR)");
    for (const Ref<IPoolable>& poolable : poolables) poolable->OnDespawn();
}

void CacheMe::SetAllReferences() {
    // Depth first, each object before those below it, in the order of children.
    GetObject().ForEachObject(Search::All, [this](SceneObject& object) { AddPoolables(object); });
}

// Only appends: visiting the same object twice would list its components twice, and each would be
// told twice.
void CacheMe::AddPoolables(SceneObject& go) {
    for (const Ref<IPoolable>& poolable : go.GetComponents<IPoolable>()) poolables.push_back(poolable);
}

} // namespace topfloor
