#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds the game modes and their controller.
void RegisterModes(ClassRegistry& classes);

} // namespace topfloor
