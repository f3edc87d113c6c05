/*
 * Turns each frame's pointer states into press, drag, exit, release and click events for scene
 * objects. In the Interface phase Process compares the states with the pointers it remembers by
 * id: a new one goes to Press, a changed position to Move, and a lifted or vanished one to
 * Release. Each of these asks Canvases for the topmost element under the pointer. The objects that
 * Press records decide who gets the later drag and up events, and whether the release is a click.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace topfloor {

namespace {

// A lifted touch is still passed on, as not pressed, so that its last position counts before it is
// released.
std::vector<PointerState> ReadTouches() {
    std::vector<PointerState> pointers;
    for (const Touch& touch : Input::Touches()) {
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        pointers.push_back({touch.fingerId, touch.position, !lifted});
    }
    return pointers;
}

} // namespace

EventSystem::EventSystem() : pointerSource(ReadTouches) {}

void EventSystem::Step(Phase phase) {
    if (phase == Phase::Interface && pointerSource) Process(pointerSource());
}

Ref<SceneObject> EventSystem::HitObject(Vec2 position) const {
    // The layout must be as it will be drawn, so that what is hit is what the player sees.
    auto* canvases = Services::Find<Canvases>();
    if (!canvases) return nullptr;
    const std::optional<UiHit> hit = canvases->Raycast(position);
    return hit ? Ref<SceneObject>(&hit->graphic->GetObject()) : nullptr;
}

void EventSystem::Process(const std::vector<PointerState>& states) {
    std::vector<int> seen;
    for (const PointerState& state : states) {
        seen.push_back(state.id);
        auto known = pointers.find(state.id);
        if (known == pointers.end()) {
            // Only a press makes a pointer known, so one that merely hovers, or is first seen
            // already lifted, sends no events.
            if (!state.pressed) continue;
            Pointer& pointer = pointers[state.id];
            pointer.data.pointerId = state.id;
            pointer.data.position = state.position;
            Press(pointer);
            continue;
        }
        // Moving comes first, so that a pointer lifted at a new place is released there and its
        // click is judged by what lies there.
        if (state.position != known->second.data.position) Move(known->second, state.position);
        if (!state.pressed) {
            Release(known->second);
            pointers.erase(known);
        }
    }
    // A pointer that its source stops reporting is released where it was last seen; otherwise its
    // object would wait forever for the up event and the end of a drag.
    for (auto pointer = pointers.begin(); pointer != pointers.end();) {
        if (std::ranges::find(seen, pointer->first) != seen.end()) {
            ++pointer;
            continue;
        }
        Release(pointer->second);
        pointer = pointers.erase(pointer);
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    data.pressPosition = data.position;
    data.delta = {0, 0};
    data.dragging = false;
    data.used = false;
    const Ref<SceneObject> hit = HitObject(data.position);
    pointer.overInterface = static_cast<bool>(hit);
    data.pointerEnter = hit;
    Hover(pointer, hit);
    const auto [downOn, down] = FindHandler<IPointerDownHandler>(hit);
    const auto [clickOn, click] = FindHandler<IPointerClickHandler>(hit);
    // The object that takes clicks is preferred to the one that takes the down event, and the two
    // may differ. This one gets the up event and is what Release compares with.
    pointer.pressedOn = clickOn ? clickOn : downOn;
    data.pointerPress = pointer.pressedOn;
    data.pointerDrag = FindHandler<IDragHandler>(hit).first;
    data.clickCount = 1;
    if (downOn) SendTo<IPointerDownHandler>(downOn, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    data.pointerEnter = HitObject(position);
    Hover(pointer, data.pointerEnter);
    if (!data.pointerDrag) return;
    // Measured from the press and not from the last position, so slow movement adds up. Once
    // begun, a drag lasts until the release, even if the pointer comes back. The first OnDrag
    // follows OnBeginDrag in the same move.
    if (!data.dragging && Distance(position, data.pressPosition) >= dragThreshold) {
        data.dragging = true;
        SendTo<IBeginDragHandler>(data.pointerDrag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
    }
    if (data.dragging) SendTo<IDragHandler>(data.pointerDrag, [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::Hover(Pointer& pointer, const Ref<SceneObject>& hit) {
    std::vector<Ref<SceneObject>> now;
    // The chain runs from the hit object up to its root. Going from a button to the panel around
    // it, only the button is left, as the panel is in both chains; with no hit, the whole old
    // chain is left.
    for (SceneObject* at = hit ? &*hit : nullptr; at;) {
        now.emplace_back(at);
        const Ref<Transform> parent = at->GetTransform().Parent();
        at = parent ? &parent->GetObject() : nullptr;
    }
    // Deepest first, as the pointer leaves the innermost object before its parents.
    for (const Ref<SceneObject>& left : std::exchange(pointer.hovered, now)) {
        if (std::ranges::find(pointer.hovered, left) != pointer.hovered.end()) continue;
        SendTo<IPointerExitHandler>(left, [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer.data); });
    }
}

void EventSystem::Release(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    const Ref<SceneObject> hit = HitObject(data.position);
    data.pointerEnter = hit;
    SendTo<IPointerUpHandler>(pointer.pressedOn, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    const Ref<SceneObject> clickOn = FindHandler<IPointerClickHandler>(hit).first;
    // A drag that another object took over, such as a scroll view's, is no click.
    const bool dragTaken = data.dragging && data.pointerDrag != pointer.pressedOn;
    // The pointer may wander off and come back: what counts is that the same click taker lies
    // under it at the press and at the release.
    if (pointer.pressedOn && clickOn == pointer.pressedOn && !dragTaken) {
        SendTo<IPointerClickHandler>(clickOn, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (data.dragging)
        SendTo<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    // Cleared last, so that the up, click and end handlers can still see that this was a drag.
    data.dragging = false;
}

} // namespace topfloor
