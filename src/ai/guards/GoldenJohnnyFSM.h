#pragma once

#include "ai/EnemyFSM.h"

namespace topfloor {

class StepsTrail;

/// The golden guard: it waits a moment after the level starts, then runs its movement module, leaving footprints
/// until the movement is done, and never switches modules by itself. It hears no noises and fights back not at all.
class GoldenJohnnyFSM : public EnemyFSM {
public:
    static void Describe(Fields<GoldenJohnnyFSM>& fields);

    static constexpr float startDelay = 3.0f;

protected:
    void Awake() override;
    void Cycle(float delta) override;

private:
    float waitTimer = 0;
    Ref<StepsTrail> trail;
};

} // namespace topfloor
