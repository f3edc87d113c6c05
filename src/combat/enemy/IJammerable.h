#pragma once

namespace topfloor {

/// A device that the jammer switches off while it is near: `JamOff` when it comes within reach, `JamOn` when it is
/// gone again.
class IJammerable {
public:
    virtual ~IJammerable() = default;
    virtual void JamOn() = 0;
    virtual void JamOff() = 0;
};

} // namespace topfloor
