#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the locations, their markers and the manager that dresses a level.
void RegisterLocations(ClassRegistry& classes);

} // namespace topfloor
