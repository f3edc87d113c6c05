#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// A hostage's cage. Freed, it leaves its hostage, its bars swing out and shrink, and after a pause the wreck sinks
/// through the floor and is gone.
class CageBreaker : public Behaviour {
public:
    static void Describe(Fields<CageBreaker>& fields);

    /// One piece of the cage and the local angles it swings out to.
    struct CagePart {
        static void Describe(Fields<CagePart>& fields);

        Ref<Transform> transform;
        Vec3 endAngle{0};
    };

    /// How the break's length follows the hostage's free-up time.
    static constexpr float breakTimeFactor = 1.6f;
    static constexpr float shrunkScale = 0.75f;
    /// How long the wreck lies before it sinks, how far and how fast it sinks, and when it goes after that.
    static constexpr float restTime = 1.5f;
    static constexpr float sinkDepth = 2;
    static constexpr float sinkTime = 1;
    static constexpr float goneAfterSinking = 2;

    /// Breaks the cage open over a time that follows `referenceTime`.
    void BreakOpen(float referenceTime);

private:
    Routine BreakRoutine(float referenceTime);

    std::vector<CagePart> cageParts;
};

} // namespace topfloor
