#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the player's weapons, their views, projectiles and modifications.
void RegisterCombatWeapons(ClassRegistry& classes);

} // namespace topfloor
