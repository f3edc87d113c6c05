/*
 * Keeps the listeners of a trigger and calls them in the order they subscribed. Callbacks take no
 * arguments, so a raise first stores its author, and its payload if it has one, in the trigger,
 * where the listeners read them. The raises that carry a payload go straight to _Raise;
 * SimpleTrigger::Raise asks CouldBeRaised first.
 */
#include "framework/Trigger.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/scene/Scenes.h"

namespace topfloor {

void Trigger::AddCallback(const Ref<Behaviour>& component, const RaiseFunction& raiseFunc) {
    const auto found = std::ranges::find(subscribedCallbacks, raiseFunc);
    if (found != subscribedCallbacks.end()) {
        // Taken before the erase, which invalidates `found`. Both lists must lose the same entry
        // to stay paired: adding B again to A, B, C leaves A, C, B.
        const auto index = found - subscribedCallbacks.begin();
        subscribedCallbacks.erase(found);
        subscribedMonos.erase(subscribedMonos.begin() + index);
    }
    subscribedMonos.push_back(component);
    subscribedCallbacks.push_back(raiseFunc);
}

void Trigger::ClearAllCallbacks() {
    subscribedMonos.clear();
    subscribedCallbacks.clear();
}

void Trigger::_Raise(const Ref<Behaviour>&) {
    // A listener may subscribe while this runs: the length is read again at every step.
    for (std::size_t i = 0; i < subscribedMonos.size(); ++i) {
        const Ref<Behaviour>& listener = subscribedMonos[i];
        // A listener passed over here stays subscribed and is called again once it is running.
        if (!listener || !listener->IsEnabled() || !listener->GetObject().IsActive()) continue;
        // Copied, since the call may subscribe a listener and so move the list's storage.
        const RaiseFunction call = subscribedCallbacks[i];
        call();
    }
}

Ref<SceneObject> TriggerExtended::AuthorGO() const {
    return authorMono ? Ref<SceneObject>(&authorMono->GetObject()) : nullptr;
}

bool TriggerExtended::CouldBeRaised(const Ref<Behaviour>& component) {
    if (!component) return true;
    return component->IsEnabled() && component->GetObject().IsActive();
}

void TriggerExtended::_Raise(const Ref<Behaviour>& component) {
    // Set before the listeners run, so that they can ask who raised the trigger.
    authorMono = component;
    Trigger::_Raise(component);
}

std::string TriggerExtended::StateToString() const {
    const Ref<SceneObject> author = AuthorGO();
    // The time is that of this call, not of the raise.
    return ToText(Time::Now()) + (author ? "   " + author->Name() : "   name=null");
}

void TriggerExtended::OnEnable() {
    Forget();
    // Listeners subscribe when they start, so a scene that comes in starts with none left from the last.
    Use<Scenes>().EventActiveSceneChanged += {this, [this] { Forget(); }};
}

// Only the listeners go; the last author and payload stay.
void TriggerExtended::Forget() {
    ClearAllCallbacks();
}

void SimpleTrigger::Raise(const Ref<Behaviour>& author) {
    if (CouldBeRaised(author)) _Raise(author);
}

// Hides the one-argument Raise. Through a Ref<SimpleTrigger> that one is still called, and leaves
// the payload as it was.
void CollisionTrigger::Raise(const Ref<Behaviour>& author, const Ref<SceneObject>& newTarget, Vec3 newNormal) {
    target = newTarget;
    normal = newNormal;
    _Raise(author);
}

std::string CollisionTrigger::StateToString() const {
    const std::string name = target ? target->Name() : "null";
    return TriggerExtended::StateToString() + "  " + name + "  " + ToText(normal);
}

void Vector2Trigger::Raise(const Ref<Behaviour>& author, Vec2 pos) {
    position = pos;
    _Raise(author);
}

std::string Vector2Trigger::StateToString() const {
    return TriggerExtended::StateToString() + "  " + ToText(position);
}

} // namespace topfloor
