#pragma once

#include "engine/scene/Transform.h"

namespace topfloor {

/// Where a copy goes. What is left out is as the original has it, relative to the new parent.
struct Placement {
    /// In world space.
    std::optional<Vec3> position{};
    std::optional<Quat> rotation{};
    /// Without one, the copy goes to the root of the active scene.
    Ref<Transform> parent{};
};

/// Copies a hierarchy with its listed fields, and points the references that stay inside it at the copy. The copy
/// wakes before this returns, after `setUp` has seen it.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement = {},
                             const std::function<void(SceneObject&)>& setUp = {});

/// Copies the object that a component is on, and answers that component's copy.
Ref<Component> InstantiateOwnerOf(const Component& original, const Placement& placement,
                                  const std::function<void(Component&)>& setUp);

template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {},
                   const std::type_identity_t<std::function<void(T&)>>& setUp = {}) {
    const auto setUpTyped = [&](Component& copy) {
        if (setUp) setUp(static_cast<T&>(copy));
    };
    return InstantiateOwnerOf(*original, placement, setUpTyped).template As<T>();
}

/// Destroys an object with all below it, or a single component, at the end of the frame in which `delay` seconds of
/// scaled time have passed. Does nothing for what is not alive.
void Destroy(const Ref<SceneObject>& object, float delay = 0);
void Destroy(const Ref<Component>& component, float delay = 0);

/// Moves an object to the root of a scene that no load removes.
void KeepAcrossLoads(SceneObject& object);

/// The roots of all loaded scenes, in the order of loading.
std::vector<Ref<SceneObject>> RootObjects(Search search = Search::Active);

/// The first active object with this name, or at the end of this path of names. A leading slash starts at a root.
Ref<SceneObject> FindObject(std::string_view path);

/// Every component in the loaded scenes that is a T, enabled or not, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
    std::vector<Ref<T>> matches;
    for (const Ref<SceneObject>& root : RootObjects(search)) {
        for (const Ref<T>& match : root->GetComponentsInChildren<T>(search)) matches.push_back(match);
    }
    return matches;
}

template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
    for (const Ref<SceneObject>& root : RootObjects(search)) {
        if (Ref<T> match = root->GetComponentInChildren<T>(search)) return match;
    }
    return nullptr;
}

} // namespace topfloor
