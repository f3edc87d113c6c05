#pragma once

#include "framework/Trigger.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Raises its trigger once more than `time` seconds of scaled time have passed, and again each period if it loops.
class TriggerOnTimer : public Behaviour {
public:
    static void Describe(Fields<TriggerOnTimer>& fields);

    /// Starts counting again from zero.
    void ResetTimer();
    /// A new object that raises `ST` after `time` seconds, counting from now.
    static Ref<TriggerOnTimer> CreateNew(const Ref<SimpleTrigger>& ST, float time, bool loop);

private:
    void Update() override;

    Ref<SimpleTrigger> trigger;
    bool activated = true;
    bool loop = false;
    FloatReference time;
    /// The seconds counted so far.
    FloatReference timer;
};

} // namespace topfloor
