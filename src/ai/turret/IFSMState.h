#pragma once

namespace topfloor {

/// One of a turret's behaviours: the turret runs each that is current once a frame, in its own order.
class IFSMState {
public:
    virtual ~IFSMState() = default;
    /// One frame of the behaviour.
    virtual void UpdateState() = 0;
};

} // namespace topfloor
