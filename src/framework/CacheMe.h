#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// The kinds of pool. `None` marks a template that is not pooled.
enum class Pool { None = 0, Entities = 1, Decals = 2, Projectiles = 3, Audio = 4 };

/// A component of a pooled copy that wants to hear when the copy is handed out and when it goes back to sleep.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

/// Marks a template as pooled: copies made through SingletonPools sleep instead of dying, and are handed out again.
class CacheMe : public Behaviour {
public:
    static void Describe(Fields<CacheMe>& fields);

    /// Tells every IPoolable of the copy that it was handed out.
    void OnSpawn();
    /// Tells them that it goes to sleep.
    void OnDespawn();
    /// Gathers the IPoolable components of this object and all below it, once.
    void SetAllReferences();
    void AddPoolables(SceneObject& go);

    Pool pool = Pool::None;
    /// The template that this copy was made from.
    Ref<SceneObject> prototype;
    /// Who asked for this copy, if anyone said.
    Ref<SceneObject> owner;

private:
    void Awake() override { SetAllReferences(); }

    std::vector<Ref<IPoolable>> poolables;
};

} // namespace topfloor
