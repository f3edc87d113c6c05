#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the outfit menu, its scroll and cards, the outfit popup and the agent's preview.
void RegisterOutfitScreens(ClassRegistry& classes);

} // namespace topfloor
