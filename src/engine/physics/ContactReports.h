#pragma once

#include <map>

#include "engine/physics/PhysicsWorld.h"

namespace topfloor {

class Behaviour;

/// Tells the components on both sides of each contact that it began, went on or ended.
class ContactReports {
public:
    /// Compares this step's touches with the last step's, keeps this step's, and then reports.
    static void Deliver(std::map<PairKey, Touch>& touching, std::map<PairKey, Touch> found);

private:
    enum class Moment { Enter, Stay, Exit };

    /// Tells side `a` of the touch; the other side is told with `mirrored`.
    static void Tell(const Touch& touch, Moment moment, bool mirrored);
    static void Call(Behaviour& behaviour, Moment moment, const Collision& collision);
    static void Call(Behaviour& behaviour, Moment moment, Collider& other);
};

} // namespace topfloor
