#include "app/WakeOrder.h"

#include "flow/FloorPlan.h"

namespace topfloor {

WakeOrder GameWakeOrder() {
    // Entries are &ClassOf<T>(). Whatever reads the cached remote configuration, or finds the player's parts, comes
    // after the class that fills them in.
    return {
        // The floor, its walls and the navigation mesh are there before anything in the level looks for them.
        .first = {&ClassOf<FloorPlan>()},
        .last = {},
    };
}

} // namespace topfloor
