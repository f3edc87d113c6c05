/*
 * Takes components through waking, starting, updating and destruction. Refresh works out the
 * active flags down a hierarchy, gathers the components of each object whose flag flipped, sorts
 * them by rank and hands them to Sync, which calls the hooks that are due. A behaviour that begins
 * to run is listed in `starting`; StartNew moves it to `updating`, which the three update passes
 * share. Doom only queues a victim. DestroyDue later runs its last hooks through Retire and passes
 * the remains to the Graveyard.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Graveyard.h"
#include "engine/scene/Scenes.h"

namespace topfloor {

void Lifecycle::SetWakeOrder(WakeOrder newOrder) {
    order = std::move(newOrder);
    // Ranks are cached by type, and those worked out under the old order no longer hold.
    ranks.clear();
}

// Lower ranks go first. With `first` {A, B} and `last` {C}, A gets -2, B -1, an unlisted behaviour
// 0 and C 1, while a component that is no Behaviour gets the lowest int. The first match counts,
// so a derived class listed after its base gets the base's rank, and `first` beats `last`.
int Lifecycle::Rank(const Component& component) {
    const auto [entry, isNew] = ranks.try_emplace(&typeid(component), 0);
    if (!isNew) return entry->second;

    const auto matches = [&](const ClassInfo* type) { return type->isInstance(component); };
    if (!dynamic_cast<const Behaviour*>(&component)) {
        entry->second = std::numeric_limits<int>::min();
    } else if (const auto early = std::ranges::find_if(order.first, matches); early != order.first.end()) {
        entry->second = static_cast<int>(early - order.first.end());
    } else if (const auto late = std::ranges::find_if(order.last, matches); late != order.last.end()) {
        entry->second = static_cast<int>(late - order.last.begin()) + 1;
    }
    return entry->second;
}

template <class Pointer>
void Lifecycle::SortByRank(std::vector<Pointer>& components) {
    // The sort must be stable: components of equal rank stay in the hierarchy order in which
    // UpdateFlags gathered them.
    std::ranges::stable_sort(components, {}, [this](const Pointer& component) { return Rank(*component); });
}

void Lifecycle::Refresh(SceneObject& root) {
    std::vector<Component*> changed;
    UpdateFlags(root, changed);
    SyncAll(changed);
}

void Lifecycle::Refresh(const std::vector<Ref<SceneObject>>& roots) {
    std::vector<Component*> changed;
    for (const Ref<SceneObject>& root : roots) UpdateFlags(*root, changed);
    SyncAll(changed);
}

void Lifecycle::UpdateFlags(SceneObject& object, std::vector<Component*>& changed) {
    // A root takes its state from the scene, so nothing becomes active in one that sleeps or holds
    // templates, nor without any scene.
    const bool activeAbove = object.parent ? object.parent->active : object.scene && object.scene->IsLoaded();
    const bool active = activeAbove && object.activeSelf && !object.dying;
    // The flags below depend on this one, so when it stays the same the whole branch can be
    // skipped.
    if (std::exchange(object.active, active) == active) return;

    for (const auto& component : object.components) changed.push_back(component.get());
    for (const auto& child : object.children) UpdateFlags(*child, changed);
}

void Lifecycle::SyncAll(std::vector<Component*>& changed) {
    if (changed.empty()) return;
    // Nothing is freed before the frame's end, so these pointers outlast whatever the hooks do.
    Use<Lifecycle>().SortByRank(changed);
    for (Component* component : changed) Sync(*component);
}

// Can be called at any time and does only what is due: Awake once, even for a disabled component,
// then OnEnable or OnDisable when the running state differs from the last one recorded.
void Lifecycle::Sync(Component& component) {
    // Asked anew after each hook, which may have switched anything on or off.
    const auto isActive = [&] { return component.object->active && !component.dying; };
    auto* behaviour = dynamic_cast<Behaviour*>(&component);

    if (isActive() && !std::exchange(component.awake, true)) {
        // Held back, so that a component which enables itself in Awake gets OnEnable after it, not within it.
        component.waking = true;
        Guarded(&component, [&] { component.Awake(); });
        component.waking = false;
    }
    // Routines end when the object goes inactive or the component is dying, but not when the
    // component is merely disabled.
    if (behaviour && !isActive()) behaviour->StopAllRoutines();

    const bool shouldRun = isActive() && component.enabled;
    // While Awake is on the stack, a nested call returns here and leaves `running` alone, so the
    // outer call still sees the change and reports it.
    if (component.waking || std::exchange(component.running, shouldRun) == shouldRun) return;
    if (behaviour && shouldRun) Use<Lifecycle>().Enlist(*behaviour);
    Guarded(&component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

// The `listed` flag keeps a behaviour from being entered twice. One that has started before goes
// straight to `updating`, so a second enabling does not call Start again.
void Lifecycle::Enlist(Behaviour& behaviour) {
    if (!std::exchange(behaviour.listed, true)) (behaviour.started ? updating : starting).emplace_back(behaviour);
}

void Lifecycle::StartNew() {
    // What a Start makes is started in the same pass.
    while (!starting.empty()) {
        std::vector<Ref<Behaviour>> batch = std::exchange(starting, {});
        // SortByRank dereferences every entry, so the empty ones have to go first.
        std::erase_if(batch, [](const Ref<Behaviour>& behaviour) { return !behaviour; });
        SortByRank(batch);
        for (const Ref<Behaviour>& behaviour : batch) {
            // Cleared even for one that is not running now, so that Sync can list it again once it
            // is enabled. It has not started, and will then get its Start.
            behaviour->listed = false;
            if (!behaviour->running) continue;
            // Set before Enlist, which would otherwise put it back into `starting`.
            behaviour->started = true;
            Enlist(*behaviour);
            Guarded(behaviour.Get(), [&] { behaviour->Start(); });
        }
    }
}

void Lifecycle::UpdateAll(void (Behaviour::*hook)(), bool Behaviour::*wanted) {
    StartNew();
    std::erase_if(updating, [](const Ref<Behaviour>& entry) {
        Behaviour* behaviour = entry.Get();
        if (!behaviour) return true;
        // All three wishes count, because the passes share one list: a behaviour that wants only
        // LateUpdate must survive the pruning in Update. One dropped here comes back through
        // Enlist when it is next enabled.
        const bool wantsAny = behaviour->wantsUpdate || behaviour->wantsFixedUpdate || behaviour->wantsLateUpdate;
        behaviour->listed = behaviour->running && wantsAny;
        return !behaviour->listed;
    });

    // One that is enabled again during the pass joins the next.
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        // Fetched by index, since a hook may enlist another behaviour and so move the vector's
        // storage.
        Behaviour& behaviour = *updating[i];
        // Asked again here, because a hook earlier in the pass may have disabled this one.
        if (behaviour.running && behaviour.*wanted) Guarded(&behaviour, [&] { (behaviour.*hook)(); });
    }
}

// Builds the twin hierarchy without a parent or scene and without waking it. Each original is
// entered in `copies` with its twin, objects and components alike, so that Instantiate can
// redirect references once the whole tree exists.
std::unique_ptr<SceneObject> Lifecycle::Copy(const SceneObject& original, Copies& copies) {
    auto copy = std::make_unique<SceneObject>(original.name, Downcast<Transform>(CopyOf(*original.transform)));
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->isStatic = original.isStatic;
    copy->transform->SetLocalPose(original.transform->LocalPosition(), original.transform->LocalRotation());
    copy->transform->SetLocalScale(original.transform->LocalScale());
    copies[&original] = copy.get();

    for (const auto& component : original.components) {
        // The transform was copied for the constructor already; attaching another copy would
        // replace it.
        Component& twin = component.get() == original.transform ? *copy->transform : copy->Attach(CopyOf(*component));
        twin.enabled = component->enabled;
        copies[component.get()] = &twin;
    }
    for (const auto& child : original.children) copy->Adopt(Copy(*child, copies));
    return copy;
}

void Lifecycle::MovedToScene(SceneObject& root) {
    root.ForEachObject(Search::All, [](SceneObject& object) {
        for (const auto& component : object.components) component->OnSceneChanged();
    });
    Refresh(root);
}

// Refresh comes last, so that Awake finds the references, parent, pose and whatever `setUp`
// changed in place.
Ref<SceneObject> Lifecycle::Instantiate(const SceneObject& original, const Placement& placement,
                                        const std::function<void(SceneObject&)>& setUp) {
    Copies copies;
    std::unique_ptr<SceneObject> made = Copy(original, copies);
    for (const Ref<Component>& component : made->GetComponentsInChildren<Component>(Search::All)) {
        ForEachRef(*component, [&](const RefField& field) {
            // A target outside the original hierarchy has no twin in the map, so such a reference
            // is left as it was copied.
            if (const auto twin = copies.find(field.handle.Target()); twin != copies.end()) field.PointTo(twin->second);
        });
    }

    SceneObject& copy = placement.parent ? placement.parent->GetObject().Adopt(std::move(made))
                                         : Scenes::Active()->Adopt(std::move(made));
    copy.ForEachObject(Search::All, [](SceneObject& object) {
        for (const auto& component : object.components) component->OnHierarchyChanged();
    });
    // A world position can be turned into a local one only under the final parent, so this follows
    // the adoption.
    if (placement.position) copy.transform->SetPosition(*placement.position);
    if (placement.rotation) copy.transform->SetRotation(*placement.rotation);
    if (setUp) setUp(copy);
    Refresh(copy);
    return copy;
}

void Lifecycle::Doom(Object& victim, const SceneObject& owner, float delay) {
    if (owner.GetScene()->HoldsTemplates()) throw std::invalid_argument("a template cannot be destroyed");
    // Without a delay the time is 0, which makes the entry due at the next DestroyDue.
    doomed.push_back({victim, delay > 0 ? Time::Precise() + delay : 0});
}

void Lifecycle::DestroyDue() {
    // By index: OnDestroy may doom more, which then go in the same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // Copied out, because a Doom called from OnDestroy may reallocate the vector under a
        // reference.
        const Ref<Object> victim = doomed[i].victim;
        if (!victim || doomed[i].time > Time::Precise()) continue;
        if (const auto object = victim.As<SceneObject>()) {
            DestroyNow(*object);
        } else {
            DestroyNow(*victim.As<Component>());
        }
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.victim; });
}

// Works in two passes, so that everything in all the hierarchies is disabled before the first
// OnDestroy runs. Marking the roots as dying is enough for the first, since UpdateFlags carries
// the inactive state down.
void Lifecycle::Retire(const std::vector<Ref<SceneObject>>& roots) {
    for (const Ref<SceneObject>& root : roots) root->dying = true;
    Refresh(roots);
    for (const Ref<SceneObject>& root : roots) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Search::All)) {
            // An earlier hook may have carried it to safety.
            if (component->GetTransform().IsChildOf(*root->transform)) Retire(*component);
        }
    }
}

void Lifecycle::Retire(Component& component) {
    if (std::exchange(component.dying, true)) return;
    // With `dying` set, Sync can neither wake nor enable the component, only stop its routines and
    // call OnDisable if it was running.
    Sync(component);
    // A component that never woke gets no OnDestroy either.
    if (component.awake) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::DestroyNow(SceneObject& object) {
    Retire({object});
    // It keeps its place in the world for those who still ask.
    object.transform->SetParent(nullptr);
    Use<Graveyard>().Bury(object.Detach());
}

void Lifecycle::DestroyNow(Component& component) {
    Retire(component);
    // The object's cached kinds are raw pointers and may include this component.
    component.object->kindsKnown = false;
    auto& siblings = component.object->components;
    // Looked up only after Retire, whose hooks may have added components and moved the vector's
    // storage.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    Use<Graveyard>().Bury(std::move(*place));
    siblings.erase(place);
}

} // namespace topfloor
