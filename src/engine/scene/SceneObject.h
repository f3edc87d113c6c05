#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/fields/Fields.h"

namespace topfloor {

class Behaviour;
class Component;
class Scene;
class Transform;

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A node of a scene: a name, a transform, components and children.
class SceneObject final : public Object {
public:
    /// A new empty object at the root of the active scene.
    static Ref<SceneObject> Create(std::string name);

    explicit SceneObject(std::string name);
    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::string Path() const override;

    /// True when this and all its ancestors are switched on, in a scene that runs. Never true of a template.
    bool IsActive() const { return active; }
    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool on);

    int Layer() const { return layer; }
    /// Changes this object alone, not its children.
    void SetLayer(int newLayer);
    /// A promise from content that this object will not move.
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool promise) { isStatic = promise; }

    /// The scene that this belongs to, or belonged to until it was destroyed.
    Ref<Scene> GetScene() const;
    Transform& GetTransform() const { return *transform; }
    /// A new empty child, on this object's layer.
    SceneObject& AddChild(std::string childName);
    /// The descendant at a path of names such as "Arm/Hand", active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// Meets this object, then its descendants, each before its own children. `meet` must leave the hierarchy alone.
    void ForEachObject(Search search, const std::function<void(SceneObject&)>& meet) const;

    /// Adds a component. On an active object it wakes at once, after `setUp` has seen it.
    template <class T>
    Ref<T> AddComponent(const std::function<void(T&)>& setUp = {}) {
        T& component = static_cast<T&>(Attach(ClassOf<T>().create()));
        if (setUp) setUp(component);
        Wake(component);
        return &component;
    }
    /// Adds a component of a class that is known only at run time.
    Ref<Component> AddComponent(const ClassInfo& type);

    /// The first component that is a T, which may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        if (!MayHold<T>()) return nullptr;
        for (const auto& component : components) {
            if (T* match = Cast<T>(component.get())) return match;
        }
        return nullptr;
    }
    /// The first component of the registered class of that name, or of one derived from it.
    Ref<Component> GetComponent(std::string_view className) const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> matches;
        Collect(matches);
        return matches;
    }

    /// Looks at this object, whether active or not, and then at its descendants as ForEachObject meets them.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        Ref<T> match = GetComponent<T>();
        for (auto child = children.begin(); !match.IsSet() && child != children.end(); ++child) {
            if ((*child)->IsFoundBy(search)) match = (*child)->template GetComponentInChildren<T>(search);
        }
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> matches;
        ForEachObject(search, [&](const SceneObject& object) { object.Collect(matches); });
        return matches;
    }

    /// Looks at this object and then upwards, whether active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        Ref<T> match = GetComponent<T>();
        return match.IsSet() || !parent ? match : parent->GetComponentInParent<T>();
    }

    /// Calls the named handler on every component that has it, enabled or not. Answers whether any had.
    bool Send(std::string_view handler, const HandlerArgument& argument = {}) const;

private:
    friend class Component;
    friend class Graveyard;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Scene;
    friend class Transform;

    /// A template so that Component may be incomplete here. A failed dynamic_cast walks the whole class tree and
    /// compares names along the way, and the look-ups run many times a frame; since the answer depends only on the
    /// component's own class, it is worked out once for each class and kept as the shift from base to match.
    template <class T, class Base>
    static T* Cast(Base* component) {
        if constexpr (std::is_base_of_v<T, Base>) {
            return component;
        } else {
            static constexpr std::ptrdiff_t noMatch = std::numeric_limits<std::ptrdiff_t>::min();
            if (!component) return nullptr;
            thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> shifts;
            // Searches meet runs of one class, such as the many box colliders of a floor's walls, so the last
            // answer is kept at hand.
            thread_local const std::type_info* lastClass = nullptr;
            thread_local std::ptrdiff_t lastShift = noMatch;
            const std::type_info* type = &typeid(*component);
            if (type != lastClass) {
                const auto [known, added] = shifts.try_emplace(type, noMatch);
                if (added) {
                    if (T* match = dynamic_cast<T*>(component)) {
                        known->second = reinterpret_cast<const char*>(match) - reinterpret_cast<const char*>(component);
                    }
                }
                lastClass = type;
                lastShift = known->second;
            }
            if (lastShift == noMatch) return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + lastShift);
        }
    }

    /// Whether any component may be a T. On an object of many components, such as a floor's walls with a collider
    /// for each, one component of each class answers for all of its class.
    template <class T>
    bool MayHold() const {
        if (components.size() < manyComponents) return true;
        if (!kindsKnown) LearnKinds();
        return std::ranges::any_of(kinds, [](Component* kind) { return Cast<T>(kind) != nullptr; });
    }
    void LearnKinds() const;

    template <class T>
    void Collect(std::vector<Ref<T>>& matches) const {
        // Behaviours are sought most, by every contact report and every frame's updates, so their list is kept.
        if constexpr (std::is_same_v<T, Behaviour>) {
            if (!kindsKnown) LearnKinds();
            for (Behaviour* behaviour : behaviours) matches.emplace_back(behaviour);
            return;
        }
        if (!MayHold<T>()) return;
        for (const auto& component : components) {
            if (T* match = Cast<T>(component.get())) matches.emplace_back(match);
        }
    }

    bool IsFoundBy(Search search) const { return search == Search::All || activeSelf; }
    /// Adds a component without waking it. A kind of Transform takes the place of the plain one.
    Component& Attach(std::unique_ptr<Described> made);
    static void Wake(Component& component);
    /// The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

    std::string name;
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    Transform* transform = nullptr;
    /// From this many components on, a search first asks whether any of their classes could match.
    static constexpr std::size_t manyComponents = 12;

    /// The transform comes first.
    std::vector<std::unique_ptr<Component>> components;
    /// One component of each class among them, and those that are behaviours, learnt again after each change.
    mutable std::vector<Component*> kinds;
    mutable std::vector<Behaviour*> behaviours;
    mutable bool kindsKnown = false;
    std::vector<std::unique_ptr<SceneObject>> children;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool isStatic = false;
    /// Set on the root of a hierarchy from the moment its destruction begins.
    bool dying = false;
};

} // namespace topfloor
