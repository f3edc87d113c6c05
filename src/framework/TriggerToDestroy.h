#pragma once

#include "framework/Trigger.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Destroys its target, or its own object, a delay after it starts or after its trigger is raised; the earliest
/// deadline wins.
class TriggerToDestroy : public Behaviour {
public:
    static void Describe(Fields<TriggerToDestroy>& fields);

    /// Brings the deadline forward to the trigger's or the start's delay; a deadline within half a physics step
    /// destroys at once.
    void DestructCommand(bool fromTrigger);
    void OnTrigger() { DestructCommand(true); }
    /// Raises `triggerOnDestruction` and destroys the target 0.02 s later.
    void Destruct();

private:
    void Start() override;
    void Update() override;

    Ref<SimpleTrigger> triggerToDestroy;
    Ref<SimpleTrigger> triggerOnDestruction;
    FloatReference delayFromTrigger;
    FloatReference delayFromStart;
    /// None destroys this component's own object.
    Ref<SceneObject> target;
    bool onStart = false;
    float destructionTimer = 0;
    bool destructed = false;
};

} // namespace topfloor
