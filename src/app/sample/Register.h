#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds the classes of the sample room that content can name.
void RegisterSample(ClassRegistry& classes);

} // namespace topfloor
