#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the offer screen, its columns and its cards.
void RegisterShop(ClassRegistry& classes);

} // namespace topfloor
