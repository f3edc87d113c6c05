#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds the classes of the economy that content can name.
void RegisterEconomy(ClassRegistry& classes);

} // namespace topfloor
