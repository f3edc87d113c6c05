#pragma once

#include "framework/SingletonMono.h"

namespace topfloor {

/// The cabin that a level begins in: it arrives from below with the agent inside, opens its doors, and holds the
/// agent's controls back for a while.
class ElevatorStart : public SingletonMono<ElevatorStart> {
public:
    static void Describe(Fields<ElevatorStart>& fields);

    static constexpr float soundStartDelay = 0.8f;

    /// Drops `trans` by the start depth at once and lets it rise back to the floor's height with the cabin.
    void RaiseTransform(Transform& trans) const;

private:
    void Start() override;
    void Update() override;
    void PlayArrival();

    float startDepth = 3;
    float arrivalTime = 1.5f;
    float doorsOpenDelay = 1.2f;
    float doorsOpenTime = 0.5f;
    float controlsAllowedDelay = 1.5f;
    float doorsShiftRange = 0.6f;
    Ref<SceneObject> cabine;
    Ref<SceneObject> doorL;
    Ref<SceneObject> doorR;
    bool init = false;
};

} // namespace topfloor
