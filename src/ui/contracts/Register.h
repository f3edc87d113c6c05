#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the contract cards, their builder, the contract window and the contract-done screen.
void RegisterContracts(ClassRegistry& classes);

} // namespace topfloor
