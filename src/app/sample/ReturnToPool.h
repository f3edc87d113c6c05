#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Gives a pooled copy back to its pool a while after it was handed out, so that a developer scene shows copies
/// coming and going.
class ReturnToPool : public Behaviour {
public:
    static void Describe(Fields<ReturnToPool>& fields);

private:
    void OnEnable() override;
    Routine GiveBack(float delay);

    /// Seconds from being handed out to going back to sleep.
    float after = 3;
};

} // namespace topfloor
