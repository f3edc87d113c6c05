#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace topfloor {

class SceneObject;
class Transform;

/// Fills an empty `pool` with `size` inactive copies of `coin` under `parent`; a pool already filled is left as it is.
void FillCoinPool(std::vector<Ref<SceneObject>>& pool, const Ref<SceneObject>& coin, Transform& parent, int size);

/// The middle point of a coin's curve from `start` to `end`: `share` of the way along, moved `sideways` along x and
/// `lift` towards the camera.
Vec3 CoinPathBend(Vec3 start, Vec3 end, float share, float sideways, float lift);

/// Sends a coin from where it stands along a smooth curve through `path` in `duration`, speeding up as it goes, and
/// spins it about its own vertical axis by `spinDegrees` on the way. Answers the flight, to be told of the arrival.
Tween FlyCoinAlongPath(Transform& coin, std::vector<Vec3> path, float duration, int spinDegrees);

} // namespace topfloor
