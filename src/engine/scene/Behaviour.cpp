/*
 * Passes a component's routines to the Routines service, and refuses them when the component or
 * its object is not active.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/routine/Routines.h"

namespace topfloor {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsAlive() || !GetObject().IsActive()) {
        Log::Write(Severity::Warning, "a routine was not started, because its object is not active", this);
        return {};
    }
    hasRoutines = true;
    return Use<Routines>().Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    // The flag spares components without routines a walk over every entry.
    if (std::exchange(hasRoutines, false)) Use<Routines>().StopAllOf(*this);
}

} // namespace topfloor
