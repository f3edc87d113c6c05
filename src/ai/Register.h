#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds the classes of this folder that content can name.
void RegisterAi(ClassRegistry& classes);

} // namespace topfloor
