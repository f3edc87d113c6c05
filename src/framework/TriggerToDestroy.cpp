/*
 * Runs a countdown that ends in raising one trigger and destroying an object. Start and the
 * subscribed trigger both feed DestructCommand, which can shorten the countdown but not lengthen
 * it, and Update runs it down.
 */
#include "framework/TriggerToDestroy.h"

#include <algorithm>

#include "engine/scene/Objects.h"

namespace topfloor {

void TriggerToDestroy::Describe(Fields<TriggerToDestroy>& fields) {
    fields.Require("triggerToDestroy", &TriggerToDestroy::triggerToDestroy);
    fields.Require("triggerOnDestruction", &TriggerToDestroy::triggerOnDestruction);
    fields.Add("delayFromTrigger", &TriggerToDestroy::delayFromTrigger);
    fields.Add("delayFromStart", &TriggerToDestroy::delayFromStart);
    fields.Add("target", &TriggerToDestroy::target);
    fields.Add("onStart", &TriggerToDestroy::onStart);
    fields.Add("destructionTimer", &TriggerToDestroy::destructionTimer);
    fields.Add("destructed", &TriggerToDestroy::destructed);
}

void TriggerToDestroy::Start() {
    // Nothing scheduled yet.
    destructionTimer = 1000000000;
    if (onStart) DestructCommand(false);
    triggerToDestroy->AddCallback(this, {this, &TriggerToDestroy::OnTrigger});
}

void TriggerToDestroy::DestructCommand(bool fromTrigger) {
    const float delay = fromTrigger ? delayFromTrigger.Value() : delayFromStart.Value();
    // With 3 s left, a 5 s delay changes nothing, while a 1 s delay leaves 1 s.
    destructionTimer = std::min(destructionTimer, delay);
    if (destructionTimer < 0.5f * Time::fixedDelta) Destruct();
}

void TriggerToDestroy::Update() {
    // Near 1000000000 neighbouring floats are 64 apart, so subtracting a frame's time leaves an
    // unscheduled timer unchanged.
    destructionTimer -= Time::Delta();
    if (destructionTimer < 0 && !destructed) Destruct();
}

void TriggerToDestroy::Destruct() {
    triggerOnDestruction->Raise(this);
    DLog::Log("Destruction of " + Name() + " is triggered.", DLog::Level::Verbose, "DESTRUCTION (CR)");
    Destroy(target ? target : Ref<SceneObject>(&GetObject()), 0.02f);
    // The timer stays below zero afterwards; this flag keeps Update from destroying again.
    destructed = true;
}

} // namespace topfloor
