#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds the classes of this folder that content can name.
void RegisterCombat(ClassRegistry& classes);

} // namespace topfloor
