#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace topfloor {

class Transform;

/// Sends a coin from where it stands along a smooth curve through `path` in `duration`, speeding up as it goes, and
/// spins it about its own vertical axis by `spinDegrees` on the way. Answers the flight, to be told of the arrival.
Tween FlyCoinAlongPath(Transform& coin, std::vector<Vec3> path, float duration, int spinDegrees);

} // namespace topfloor
