#include "app/WakeOrder.h"

#include "economy/RemoteConfigInitter.h"
#include "flow/FloorPlan.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

WakeOrder GameWakeOrder() {
    // Entries are &ClassOf<T>(). Whatever reads the cached remote configuration, or finds the player's parts, comes
    // after the class that fills them in.
    return {
        // Timers first, since anything may arm one as it wakes; then the remote tuning that the rest reads. The floor,
        // its walls and the navigation mesh are there before anything in the level looks for them.
        .first = {&ClassOf<SingletonTimer>(), &ClassOf<RemoteConfigInitter>(), &ClassOf<FloorPlan>()},
        .last = {},
    };
}

} // namespace topfloor
