/*
 * Counts scaled time in Update and raises a trigger when the period is exceeded; a timer that does
 * not loop then switches itself off until ResetTimer.
 */
#include "framework/TriggerOnTimer.h"

namespace topfloor {

void TriggerOnTimer::Describe(Fields<TriggerOnTimer>& fields) {
    fields.Require("trigger", &TriggerOnTimer::trigger);
    fields.Add("activated", &TriggerOnTimer::activated);
    fields.Add("loop", &TriggerOnTimer::loop);
    fields.Add("time", &TriggerOnTimer::time);
    fields.Add("timer", &TriggerOnTimer::timer);
}

void TriggerOnTimer::Update() {
    if (!activated) return;
    timer.SetValue(timer.Value() + Time::Delta());
    // Reaching the period exactly is not enough. With a period of 1 and steps of 0.4, the count
    // goes 0.4, 0.8, 1.2 and raises on the third step.
    if (timer.Value() <= time.Value()) return;
    trigger->Raise(this);
    DLog::Log("TriggerOnTimer (" + Name() + (loop ? ") has looped" : ") has ended"), DLog::Level::Verbose,
              "TIMER (CR)");
    // The overshoot is dropped.
    timer.SetValue(0);
    if (!loop) activated = false;
}

void TriggerOnTimer::ResetTimer() {
    activated = true;
    timer.SetValue(0);
}

// `ST` must be set, since its name goes into the new object's. After a single run the object is
// left in place, inactive.
Ref<TriggerOnTimer> TriggerOnTimer::CreateNew(const Ref<SimpleTrigger>& ST, float time, bool loop) {
    const Ref<SceneObject> holder = SceneObject::Create("TA_" + ST->Name());
    return holder->AddComponent<TriggerOnTimer>([&](TriggerOnTimer& made) {
        made.trigger = ST;
        made.time.SetValue(time);
        made.loop = loop;
    });
}

} // namespace topfloor
