#pragma once

#include <memory>

#include "ai/EnemyFSM.h"

namespace topfloor {

class Animator;

/// How a sweeping guard looks about, by difficulty.
class SweepModData : public MovementModData {
public:
    static void Describe(Fields<SweepModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    /// Seconds of one sweep.
    float rotationTime = 0;
    /// Degrees to each side.
    float rotationSpan = 0;
    /// Seconds of the pause after a sweep.
    float waitTime = 0;
    /// Phase shift of the first sweep, in seconds.
    float timeOffset = 0;
};

/// Stands and sweeps its gaze left and right along a sine, snapping back to where it faced at the end of each sweep
/// and pausing there.
class SweepModFSM : public MovementModFSM {
public:
    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    void Act(float delta) override;
    void Interrupt() override { interrupted = true; }
    bool isFinished() override { return false; }
    void Disable() override {}
    float GetPrevAng() override { return GetTransform().EulerAngles().y; }

private:
    void Start() override;
    void SetYaw(float yaw);

    std::shared_ptr<SweepModData> data;
    float rotationTimer = 0;
    float ang0 = 0;
    bool waiting = false;
    Ref<Animator> animator;
    bool interrupted = false;
};

} // namespace topfloor
