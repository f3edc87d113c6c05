#pragma once

namespace topfloor {

/// Anything that a weighted pick can choose: its weight against the others. A weight of 0 is never drawn.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual float ReturnChance() const = 0;
};

} // namespace topfloor
