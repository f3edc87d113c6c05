#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the perks, their helpers on the agent, and the hiding look.
void RegisterCombatPerks(ClassRegistry& classes);

} // namespace topfloor
