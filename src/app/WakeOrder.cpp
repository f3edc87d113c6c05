#include "app/WakeOrder.h"

namespace topfloor {

WakeOrder GameWakeOrder() {
    // Entries are &ClassOf<T>(). Whatever reads the cached remote configuration, or finds the player's parts, comes
    // after the class that fills them in.
    return {.first = {}, .last = {}};
}

} // namespace topfloor
