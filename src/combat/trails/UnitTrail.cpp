/*
 * Measures how far a unit has moved since its last mark and asks the subclass to leave another
 * when the step is exceeded. Update reads the position that LateUpdate stored in the previous
 * frame, which gives the direction of movement. StepsTrail turns those calls into footprints,
 * keeps them in order of age, and shrinks them when its unit dies.
 */
#include "combat/trails/UnitTrail.h"

#include <cmath>

#include "combat/Units.h"
#include "engine/scene/Objects.h"

namespace topfloor {

void UnitTrail::Describe(Fields<UnitTrail>& fields) {
    fields.Add("spawnStep", &UnitTrail::spawnStep);
}

void UnitTrail::Awake() {
    lastPosition = GetTransform().Position();
}

// Storing the position after Update matters: stored before, it would equal the current one and
// leave no direction.
void UnitTrail::LateUpdate() {
    lastPosition = GetTransform().Position();
}

void UnitTrail::Update() {
    const Vec3 position = GetTransform().Position();
    // The distance is a straight line from the last mark, not the path walked, and must exceed
    // spawnStep; exactly 1 with a step of 1 leaves nothing.
    if (!isSpawning || Length(position - lastSpawnPoint) <= spawnStep) return;
    direction = Normalized(position - lastPosition);
    lastSpawnPoint = position;
    Spawn(position, direction);
}

void StepsTrail::Describe(Fields<StepsTrail>& fields) {
    fields.Inherit<UnitTrail>();
    fields.Add("trails", &StepsTrail::trails);
}

// The death event is hooked up here, so SetUnit has to come before Start for the prints to shrink.
void StepsTrail::Start() {
    if (unit) unit->EventDeath() += {this, &StepsTrail::DeleteAllSteps};
}

void StepsTrail::Spawn(Vec3 position, Vec3 way) {
    // The way has length 1, so its y is the sine of the slope, and 0.1 is about 5.7 degrees. A
    // skipped print does not advance spawnedN, so the alternation carries on unbroken.
    if (std::fabs(way.y) > maxSlope || trails.empty()) return;
    const Ref<SceneObject>& print = trails[static_cast<std::size_t>(spawnedN) % trails.size()];
    const Ref<SceneObject> step = Instantiate(print, {.position = position, .rotation = Quat(1, 0, 0, 0)});
    if (Length(way) > 0) step->GetTransform().SetForward(way);
    steps.push_back(step);
    ++spawnedN;
}

void StepsTrail::DeleteAllSteps(IUnit&) {
    const float count = static_cast<float>(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i]) continue;
        // With 4 prints the oldest waits 0.6 s and the newest (1 - 3/4) × 0.6 = 0.15 s. An empty
        // list never reaches the division.
        const float delay = (1 - static_cast<float>(i) / count) * shrinkSpread;
        steps[i]->GetTransform().TweenScale(0, shrinkTime).SetDelay(delay);
    }
}

} // namespace topfloor
