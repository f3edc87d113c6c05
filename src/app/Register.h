#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds every class above the engine that content can name, by calling each layer's and folder's own function.
void RegisterGame(ClassRegistry& classes);

} // namespace topfloor
