#pragma once

#include <functional>
#include <map>

#include "engine/core/Guarded.h"
#include "engine/core/Service.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"

namespace topfloor {

/// What a pointer event tells its handler. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    /// Since the last event of this pointer.
    Vec2 delta;
    Vec2 pressPosition;
    int clickCount = 0;
    bool dragging = false;
    /// The object that took the press, and the one that takes the drag.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
    /// The object under the pointer now.
    Ref<SceneObject> pointerEnter;
    /// A handler sets it to say that the event needs nobody else.
    bool used = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

/// Hears a pressed pointer leave the object, or its children, while it stays down.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// One finger or the mouse as it is in this frame.
struct PointerState {
    int id = 0;
    Vec2 position;
    bool pressed = false;
};

/// Turns touches into pointer events on the interface. A press goes to the topmost element under it and bubbles up
/// to the nearest object that handles it; a pressed pointer that moves off an object tells it so; a move past
/// `dragThreshold` pixels begins a drag; a release over the pressed object is a click, unless a drag has taken the
/// pointer over.
class EventSystem : public Service {
public:
    using PointerSource = std::function<std::vector<PointerState>()>;

    void Step(Phase phase) override;

    EventSystem();

    /// Where the pointers come from each frame: by default, the touches that Input reads, the mouse among them.
    void SetPointerSource(PointerSource source) { pointerSource = std::move(source); }
    /// Handles the pointers of one frame; a pointer that was down and is missing now is released where it was.
    void Process(const std::vector<PointerState>& pointers);
    /// Pixels that a pointer must travel before a drag begins.
    float dragThreshold = 10;

private:
    struct Pointer {
        PointerEventData data;
        Ref<SceneObject> pressedOn;
        /// The object under the pointer and those above it, for telling them when the pointer leaves.
        std::vector<Ref<SceneObject>> hovered;
        bool overInterface = false;
    };

    void Press(Pointer& pointer);
    void Move(Pointer& pointer, Vec2 position);
    void Release(Pointer& pointer);
    void Hover(Pointer& pointer, const Ref<SceneObject>& hit);
    Ref<SceneObject> HitObject(Vec2 position) const;

    PointerSource pointerSource;
    std::map<int, Pointer> pointers;
};

/// The nearest object from `object` upwards with a running component of that interface, and the component.
template <class Handler>
std::pair<Ref<SceneObject>, Handler*> FindHandler(const Ref<SceneObject>& object) {
    for (SceneObject* at = object ? &*object : nullptr; at;) {
        for (const Ref<Handler>& handler : at->GetComponents<Handler>()) {
            if (auto* component = dynamic_cast<Component*>(&*handler); component && component->IsRunning()) {
                return {at, &*handler};
            }
        }
        const Ref<Transform> parent = at->GetTransform().Parent();
        at = parent ? &parent->GetObject() : nullptr;
    }
    return {nullptr, nullptr};
}

/// Calls `call` on every running component of that interface on `object` itself.
template <class Handler, class Call>
void SendTo(const Ref<SceneObject>& object, Call call) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        if (auto* component = dynamic_cast<Component*>(&*handler); component && component->IsRunning()) {
            Guarded(component, [&] { call(*handler); });
        }
    }
}

} // namespace topfloor
