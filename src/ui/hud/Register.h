#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the in-game interface.
void RegisterHud(ClassRegistry& classes);

} // namespace topfloor
