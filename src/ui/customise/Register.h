#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the customise screen with its tabs, pages and paged scroll, and the chest room.
void RegisterCustomise(ClassRegistry& classes);

} // namespace topfloor
