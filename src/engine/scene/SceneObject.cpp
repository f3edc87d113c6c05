/*
 * Keeps the tree of objects and the components on each. A parent owns its children and a scene its
 * roots; Detach and Adopt move that ownership, and an object in the tree has either `parent` or
 * `scene` set, not both. Attach gives a component its object before anything can wake it, and
 * whatever may switch components on or off then goes through Lifecycle. The cached kinds are
 * marked stale by Attach and rebuilt by LearnKinds.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/fields/ClassRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace topfloor {

Ref<SceneObject> SceneObject::Create(std::string name) {
    SceneObject& object = Scenes::Active()->Adopt(std::make_unique<SceneObject>(std::move(name)));
    Lifecycle::Refresh(object);
    return object;
}

SceneObject::SceneObject(std::string name)
    : SceneObject(std::move(name), Downcast<Transform>(ClassOf<Transform>().create())) {}

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) : name(std::move(name)) {
    // Described::Class() knows only the classes that have been asked for.
    ClassOf<SceneObject>();
    // Attached before any other component, so the transform is at the front of the list, where
    // Attach expects it when replacing it.
    Attach(std::move(transform));
}

SceneObject::~SceneObject() = default;

// Climbs to the root, which adds the scene: a "Desk" under the root "Office" in "levels/office_1"
// gives "office_1:/Office/Desk".
std::string SceneObject::Path() const {
    if (parent) return parent->Path() + "/" + name;
    return (scene ? scene->Name() : "") + ":/" + name;
}

void SceneObject::SetActive(bool on) {
    // Below an inactive parent this only stores the wish; the refresh finds the active flag
    // unchanged and calls no hooks.
    if (std::exchange(activeSelf, on) != on) Lifecycle::Refresh(*this);
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::count) throw std::out_of_range("a layer must lie in 0..31");
    // The children keep their own layers, and setting the same layer again notifies nobody.
    if (std::exchange(layer, newLayer) == newLayer) return;
    for (const auto& component : components) component->OnLayerChanged();
}

Ref<Scene> SceneObject::GetScene() const {
    // Only a root stores its scene, so the others ask upwards.
    return parent ? parent->GetScene() : scene;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(childName)));
    child.layer = layer;
    // A child added to a destroyed object counts as destroyed from the start.
    if (!IsAlive()) Graveyard::MarkDestroyed(child);
    Lifecycle::Refresh(child);
    return child;
}

// Names need not be unique, and a dead end does not stop the search: for "A/B" with two children
// called "A", the second is tried when the first has no "B".
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        if (const auto found = child->FindChild(path.substr(slash + 1)); found.IsSet()) return found;
    }
    return nullptr;
}

void SceneObject::ForEachObject(Search search, const std::function<void(SceneObject&)>& meet) const {
    meet(const_cast<SceneObject&>(*this));
    // Goes by index and reads the size each time, since `meet` may add children and move the
    // vector's storage. A child that the search passes over hides its whole branch, but the object
    // that the walk starts from is met untested.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->IsFoundBy(search)) children[i]->ForEachObject(search, meet);
    }
}

Ref<Component> SceneObject::AddComponent(const ClassInfo& type) {
    if (!type.create) throw std::invalid_argument(type.name + " is abstract");
    Component& component = Attach(type.create());
    Wake(component);
    return component;
}

Ref<Component> SceneObject::GetComponent(std::string_view className) const {
    const ClassInfo* type = Use<ClassRegistry>().Find(className);
    for (const auto& component : components) {
        // An unknown class name leaves `type` null, so nothing matches. Derived classes do match.
        if (type && type->isInstance && type->isInstance(*component)) return *component;
    }
    return nullptr;
}

bool SceneObject::Send(std::string_view handler, const HandlerArgument& argument) const {
    bool received = false;
    // Walks a list of its own, so a handler may add components without disturbing the loop. Every
    // component with such a handler is called, not just the first.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (const Handler* found = component->Class().FindHandler(handler)) {
            Guarded(component.Target(), [&] { found->call(*component, argument); });
            received = true;
        }
    }
    return received;
}

void SceneObject::LearnKinds() const {
    kinds.clear();
    behaviours.clear();
    for (const auto& component : components) {
        if (Behaviour* behaviour = Cast<Behaviour>(component.get())) behaviours.push_back(behaviour);
        const std::type_info& type = typeid(*component);
        // Compares exact types and keeps the first component of each: A, B, A gives A, B. These
        // are raw pointers, so `kindsKnown` must be cleared whenever a component comes or goes.
        if (std::ranges::none_of(kinds, [&](Component* kind) { return typeid(*kind) == type; })) {
            kinds.push_back(component.get());
        }
    }
    kindsKnown = true;
}

// Adds a component without waking it. A transform takes the place of the present one, since an
// object has exactly one; it inherits the local pose and scale, so the object stays where it was.
Component& SceneObject::Attach(std::unique_ptr<Described> made) {
    std::unique_ptr<Component> component = Downcast<Component>(std::move(made));
    if (!component) throw std::invalid_argument("only a component can be added to an object");
    kindsKnown = false;
    component->object = this;
    if (!IsAlive()) Graveyard::MarkDestroyed(*component);

    auto* replacement = dynamic_cast<Transform*>(component.get());
    if (!replacement) return *components.emplace_back(std::move(component));

    if (transform) {
        replacement->SetLocalPose(transform->LocalPosition(), transform->LocalRotation());
        replacement->SetLocalScale(transform->LocalScale());
        replacement->watched = transform->watched;
        // Someone may be holding the old one.
        Use<Graveyard>().Bury(std::exchange(components.front(), std::move(component)));
        transform = replacement;
        // The children are placed anew from the new parent.
        for (const auto& child : children) child->transform->MarkStale();
        if (replacement->watched) replacement->Refresh();
    } else {
        components.push_back(std::move(component));
        transform = replacement;
    }
    return *transform;
}

void SceneObject::Wake(Component& component) {
    Lifecycle::Sync(component);
}

// The list that owns this object. It must have a parent or a scene.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken before the erase, which would otherwise free the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    // Read while `parent` is still set, because GetScene climbs through it. A detached object thus
    // still knows the scene it came from.
    scene = GetScene().operator->();
    parent = nullptr;
    return self;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    // Cleared because a child finds its scene through its parent. Nothing is refreshed here; that
    // is up to the caller.
    child->scene = nullptr;
    return *children.emplace_back(std::move(child));
}

} // namespace topfloor
