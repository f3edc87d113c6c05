#pragma once

#include "engine/core/Ref.h"

namespace topfloor {

/// Counts a routine of a component as running for as long as the routine lives: up when it is made, down however
/// the routine ends, also when it is stopped with its object. Kept as a local of the routine.
template <class Owner>
class RunningCount {
public:
    RunningCount(Owner* owner, int Owner::*count) : owner(owner), count(count) { ++(owner->*count); }
    ~RunningCount() {
        if (owner) --(owner.Get()->*count);
    }
    RunningCount(const RunningCount&) = delete;
    RunningCount& operator=(const RunningCount&) = delete;

private:
    Ref<Owner> owner;
    int Owner::*count;
};

} // namespace topfloor
