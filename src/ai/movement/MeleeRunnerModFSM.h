#pragma once

#include "ai/EnemyFSM.h"

namespace topfloor {

class Animator;
class NavMeshAgent;

/// The runner's record: nothing to tune by difficulty.
class MeleeRunnerModData : public ShootingModData {};

/// A runner: it chases the unit it first saw on the navigation mesh until its targeting loses sight of it. Whatever
/// hurts on arrival belongs to the enemy's other parts.
class MeleeRunnerModFSM : public ShootingModFSM {
public:
    static void Describe(Fields<MeleeRunnerModFSM>& fields);

    static constexpr float minAnimationSpeed = 0.2f;

    void Act(float delta) override;
    /// A later chase starts afresh: the search in between stops the agent and changes its speed.
    void Interrupt() override { interrupted = true; }
    bool isFinished() override;
    void Disable() override;
    void ResetFieldOfView() override {}

    /// The run animation, on or off, at a speed that follows the square root of `speed`.
    void SetRunningAnimation(bool running, float speed);

    const Ref<IUnit>& Target() const { return target; }

protected:
    void Start() override;

private:
    float aggroSpeed = 4;
    Ref<TargetingModFSM> targeting;
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    bool interrupted = true;
    Ref<IUnit> target;
};

} // namespace topfloor
