#pragma once

#include "ai/EnemyFSM.h"

namespace topfloor {

class Animator;
class NavMeshAgent;

/// The run away takes no columns of the difficulty table.
class RunAwayModData : public MovementModData {};

/// Runs once, on the navigation mesh, to a set point, and is finished when it gets there. Interrupted on the way,
/// it stays where it stopped.
class RunAwayModFSM : public MovementModFSM {
public:
    static void Describe(Fields<RunAwayModFSM>& fields);

    void Act(float delta) override;
    void Interrupt() override { StopAgent(); }
    bool isFinished() override { return finished; }
    void Disable() override { StopAgent(); }
    float GetPrevAng() override { return GetTransform().EulerAngles().y; }

    /// The "Walking" flag, and the animator's speed as the root of `speed`, but never below 0.2.
    void SetRunningAnimation(bool running, float speed);

private:
    void Start() override;
    void StopAgent();

    Ref<Transform> target;
    float runSpeed = 3;
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    bool interrupted = false;
    bool finished = false;
};

} // namespace topfloor
