#pragma once

#include "ai/EnemyFSM.h"

namespace topfloor {

/// The golden guard: it waits a moment after the level starts, then runs its movement module, and never switches
/// modules by itself. It hears no noises and fights back not at all.
class GoldenJohnnyFSM : public EnemyFSM {
public:
    static constexpr float startDelay = 3.0f;

protected:
    void Cycle(float delta) override;

private:
    float waitTimer = 0;
};

} // namespace topfloor
