#pragma once

#include "engine/core/Event.h"

namespace topfloor {

class Transform;

/// What an exit can walk inside: the agent, and the hostages that follow it. The exit moves and turns the unit's
/// transform, and adds its own listeners to the unit's three moments; it never removes them.
class IEnterEndNode {
public:
    virtual ~IEnterEndNode() = default;

    /// The unit stands on its place in the exit.
    virtual Event<>& eventEntered() = 0;
    /// The unit has turned towards its place, before its last leg.
    virtual Event<>& eventRotatedOutside() = 0;
    /// The unit's walk in has ended, after its final turn.
    virtual Event<>& eventRotatedInside() = 0;
    virtual Transform& transform() = 0;
    /// 0 stands, 0.8 after a turn, 1 while walking a leg.
    virtual void SetAnimationRunSpeed(float speed) = 0;
};

} // namespace topfloor
