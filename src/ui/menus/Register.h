#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Registers the menus and the screens between levels.
void RegisterMenus(ClassRegistry& classes);

} // namespace topfloor
