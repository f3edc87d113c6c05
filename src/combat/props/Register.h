#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers breakable props, barrels and the reactions to damage and death.
void RegisterCombatProps(ClassRegistry& classes);

} // namespace topfloor
