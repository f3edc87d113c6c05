/*
 * Counts up to the start delay, then steps the movement module each frame and keeps the trail
 * spawning until that module is finished.
 */
#include "ai/guards/GoldenJohnnyFSM.h"

#include "combat/trails/UnitTrail.h"

namespace topfloor {

void GoldenJohnnyFSM::Describe(Fields<GoldenJohnnyFSM>& fields) {
    fields.Inherit<DataAggregator>();
    fields.Add("trail", &GoldenJohnnyFSM::trail);
}

void GoldenJohnnyFSM::Awake() {
    EnemyFSM::Awake();
    if (trail) trail->SetUnit(this);
}

void GoldenJohnnyFSM::Cycle(float delta) {
    waitTimer += delta;
    if (waitTimer < startDelay) return;
    // Set again each frame, so the finished check has to come after it.
    if (trail) trail->isSpawning = true;
    if (current == moving) {
        moving->Act(delta);
        if (trail && moving->isFinished()) trail->isSpawning = false;
    }
}

} // namespace topfloor
