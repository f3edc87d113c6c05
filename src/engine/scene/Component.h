#pragma once

#include "engine/scene/SceneObject.h"

namespace topfloor {

/// A part of a scene object. Game code derives from Behaviour, which adds the hooks of a frame.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }
    const std::string& Name() const { return object->Name(); }
    std::string Path() const override;

    /// This component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// True between OnEnable and OnDisable: enabled, awake and on an active object.
    bool IsRunning() const { return running; }

    // The object's look-ups, for short.
    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return object->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return object->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return object->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return object->GetComponentsInChildren<T>(search);
    }

protected:
    /// Runs when content has set every field of the file, in templates too, but not in copies. It may check and derive
    /// values; an exception becomes a content error at this component's line.
    virtual void OnLoad() {}
    /// Runs once, when the object first becomes active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Runs last, and only on a component that woke.
    virtual void OnDestroy() {}

    // For engine components that mirror their object elsewhere. They reach sleeping components too, in the middle of
    // the change, so they should do no more than take note.

    /// The world pose has changed: once for each move of the object or of one above it, whether or not anything read
    /// the pose in between. Comes only after WatchMoves.
    virtual void OnMoved() {}
    /// This object, or one above it, has a new parent.
    virtual void OnHierarchyChanged() {}
    virtual void OnLayerChanged() {}
    /// This object, or one above it, now belongs to another scene.
    virtual void OnSceneChanged() {}
    void WatchMoves();

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class SceneObject;
    friend class Transform;

    SceneObject* object = nullptr;
    bool enabled = true;
    bool awake = false;
    bool waking = false;
    bool running = false;
    bool dying = false;
    bool watchesMoves = false;
};

} // namespace topfloor
