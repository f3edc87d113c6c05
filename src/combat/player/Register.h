#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the agent's body, steering, health and attack driver.
void RegisterCombatPlayer(ClassRegistry& classes);

} // namespace topfloor
