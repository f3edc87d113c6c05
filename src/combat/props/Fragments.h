#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"

namespace topfloor {

/// The pieces that a prop falls apart into: bodies kept inactive under a holder until the break, thrown out from the
/// point of impact, then laid on the shards' layer and sunk through the floor.
namespace Fragments {

/// The bodies under `holder`, active or not.
std::vector<Ref<Rigidbody>> Find(const Ref<Transform>& holder);

/// Gives every piece the push `power` × (`impulse` + `toward` × d + (`lift` + `liftRandom` × r) × up) at `pos`, with d
/// the direction from the piece to `pos` and r drawn anew for each piece when `liftRandom` is not zero.
void Scatter(const std::vector<Ref<Rigidbody>>& parts, Vec3 pos, Vec3 impulse, float power, float toward, float lift,
             float liftRandom);

/// After a second, moves the pieces to the shards' layer, so that bodies no longer trip over them; after `sinkDelay`
/// seconds they fall through the floor, are destroyed 3 s later, and `parts` is emptied. The timers belong to `owner`,
/// which keeps `parts`.
void Retire(Component& owner, std::vector<Ref<Rigidbody>>& parts, float sinkDelay);

} // namespace Fragments

} // namespace topfloor
