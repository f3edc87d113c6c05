#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the boss reward screen, the flying-coin adders and the coin and chest buttons.
void RegisterRewards(ClassRegistry& classes);

} // namespace topfloor
