#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers outfits and the agent's customisation.
void RegisterEconomyOutfits(ClassRegistry& classes);

} // namespace topfloor
