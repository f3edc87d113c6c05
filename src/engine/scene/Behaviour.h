#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace topfloor {

/// The base of the game's components: it takes part in the frame, and runs routines.
class Behaviour : public Component {
public:
    /// Runs the routine's first step at once. It stops when this object is deactivated or this component destroyed,
    /// and goes on while the component is merely disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class Lifecycle;

    // Private, so that no override can call them: reaching one tells the engine that it need not call again.

    /// Runs once, before the first update, and only when enabled.
    virtual void Start() {}
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool started = false;
    /// Whether it is in one of Lifecycle's lists.
    bool listed = false;
    bool hasRoutines = false;
};

} // namespace topfloor
