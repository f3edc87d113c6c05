/*
 * Gives game code free functions to copy, destroy, keep and find objects. Copying and destruction
 * are left to Lifecycle, while the searches walk the roots of the loaded scenes anew on each call,
 * so their cost grows with the scenes.
 */
#include "engine/scene/Objects.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace topfloor {

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement,
                             const std::function<void(SceneObject&)>& setUp) {
    return Lifecycle::Instantiate(*original, placement, setUp);
}

// Finds the counterpart by position: Lifecycle copies components in order, so the one at index 2
// of the original is at index 2 of the copy. `setUp` is called unconditionally and must not be
// empty.
Ref<Component> InstantiateOwnerOf(const Component& original, const Placement& placement,
                                  const std::function<void(Component&)>& setUp) {
    const auto siblings = original.GetComponents<Component>();
    const auto index = std::ranges::find(siblings, &original, &Ref<Component>::operator->) - siblings.begin();
    if (index == std::ssize(siblings)) throw std::invalid_argument("a component that was removed cannot be copied");

    Ref<Component> counterpart;
    Instantiate(original.GetObject(), placement, [&](SceneObject& copy) {
        counterpart = copy.GetComponents<Component>()[index];
        setUp(*counterpart);
    });
    return counterpart;
}

void Destroy(const Ref<SceneObject>& object, float delay) {
    if (object) Use<Lifecycle>().Doom(*object, *object, delay);
}

void Destroy(const Ref<Component>& component, float delay) {
    if (component.As<Transform>()) throw std::invalid_argument("a transform goes only with its object");
    if (component) Use<Lifecycle>().Doom(*component, component->GetObject(), delay);
}

void KeepAcrossLoads(SceneObject& object) {
    if (!object.IsAlive()) return;
    // TakeRoot moves roots, so the object has to leave its parent first. Its own children go with
    // it.
    object.GetTransform().SetParent(nullptr);
    Use<Scenes>().Kept().TakeRoot(object);
}

std::vector<Ref<SceneObject>> RootObjects(Search search) {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Scene>& scene : Scenes::Loaded()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (search == Search::All || root->IsActiveSelf()) roots.push_back(root);
        }
    }
    return roots;
}

Ref<SceneObject> FindObject(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    const std::size_t slash = path.find('/');

    Ref<SceneObject> found;
    const auto consider = [&](SceneObject& object) {
        // ForEachObject cannot be stopped, so once something is found the remaining visits return
        // here.
        if (found || object.Name() != path.substr(0, slash)) return;
        // For "/A/B/C" the slash in front is gone by now, "A" is compared with this object's name,
        // and "B/C" is looked up below it.
        const Ref<SceneObject> end = slash == path.npos ? object : object.FindChild(path.substr(slash + 1));
        if (end && end->IsActive()) found = end;
    };
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (fromRoot) {
            consider(*root);
        } else {
            root->ForEachObject(Search::Active, consider);
        }
    }
    return found;
}

} // namespace topfloor
