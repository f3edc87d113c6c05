#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the developer's panel and its helpers.
void RegisterDebugUI(ClassRegistry& classes);

} // namespace topfloor
