#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the boss fight's introduction and the boss's dress.
void RegisterBosses(ClassRegistry& classes);

} // namespace topfloor
