#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// A button's way to step a whole-number setting up or down between two limits, either stopping at them or going
/// round.
class VariableChanger : public Behaviour {
public:
    static void Describe(Fields<VariableChanger>& fields);

    /// One up. Reaching `max` goes round to `min`, or stays at `max`; going round, `max` itself is never shown.
    void Increase();
    /// One down. Below `min` goes round to `max`, or stays at `min`.
    void Decrease();

    IntegerReference variable;
    bool cycled = false;
    int min = 0;
    int max = 0;
};

} // namespace topfloor
