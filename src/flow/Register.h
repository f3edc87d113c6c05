#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds the classes of this folder that content can name.
void RegisterFlow(ClassRegistry& classes);

} // namespace topfloor
