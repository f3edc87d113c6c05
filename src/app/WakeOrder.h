#pragma once

#include "engine/scene/Lifecycle.h"

namespace topfloor {

/// The one table of the game's classes that wake and start before everything else that wakes with them, in its
/// order, and of those that go after it. The rest go in hierarchy order.
WakeOrder GameWakeOrder();

} // namespace topfloor
