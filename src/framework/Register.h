#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds the classes of this folder that content can name.
void RegisterFramework(ClassRegistry& classes);

} // namespace topfloor
