#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "framework/SingletonMono.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Records the agent's path and hands every freed hostage a point of it from a little while ago, so that they follow
/// in single file: hostage 0 walks where the agent was one interval ago, hostage 1 two intervals ago, and so on. The
/// spacing eases towards the running interval while the agent moves and snaps back to the idle one when it stops.
class QueuePositionsCalculator : public SingletonMono<QueuePositionsCalculator> {
public:
    static void Describe(Fields<QueuePositionsCalculator>& fields);

    /// The buffer holds enough path for every queue index below this.
    static constexpr int maxQueue = 10;
    /// How fast, per second of movement, the spacing eases from idle towards running.
    static constexpr float intervalLerpSpeed = 0.1f;

    /// One recording step; run each physics step with the fixed step time.
    void UpdatePosition(float deltaTime);
    /// The point that the hostage at `queueIndex` walks to.
    Vec3 GetQueuePosition(int queueIndex) const;
    /// Whether enough path has been recorded to give `queueIndex` a real point.
    bool HasQueuePosition(int queueIndex) const;
    /// How many physics steps lie between two recorded points at `speed`; 0 records nothing.
    static int GetPeriodFromSpeed(float speed);
    /// Marks the points of the first three places, for the developer.
    void DebugVisualize() const;

    int CurrentInterval() const { return currentInterval; }
    float IntervalLerpPercentage() const { return intervalLerpPercentage; }

    int runQueueInterval = 8;
    int idleQueueInterval = 4;
    FloatReference playerSpeedK;

private:
    void Awake() override;
    void FixedUpdate() override;
    float Speed() const;
    int LargerInterval() const;

    std::vector<Vec3> delayedPositions;
    float intervalLerpPercentage = 0;
    int currentInterval = 0;
    int nTick = 0;
    int nShifted = 0;
};

} // namespace topfloor
