#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers gold income and coin drops.
void RegisterEconomyMoney(ClassRegistry& classes);

} // namespace topfloor
