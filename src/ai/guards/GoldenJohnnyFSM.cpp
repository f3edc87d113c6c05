#include "ai/guards/GoldenJohnnyFSM.h"

namespace topfloor {

void GoldenJohnnyFSM::Cycle(float delta) {
    waitTimer += delta;
    if (waitTimer < startDelay) return;
    if (current == moving) moving->Act(delta);
}

} // namespace topfloor
