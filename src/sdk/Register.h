#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds the SDK's classes.
void RegisterSdk(ClassRegistry& classes);

} // namespace topfloor
