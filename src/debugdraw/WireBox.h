#pragma once

#include "debugdraw/DDraw.h"

namespace topfloor {

/// Draws the twelve edges of a box of `size`, centred on `centre` and turned by `turn`, for one frame unless `look`
/// says longer: how scene objects show volumes that only a developer needs to see.
void DrawWireBox(Vec3 centre, Quat turn, Vec3 size, DDraw::Look look = {});

} // namespace topfloor
