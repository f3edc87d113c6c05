#pragma once

#include <memory>

#include "ai/EnemyFSM.h"

namespace topfloor {

class AimSolver;
class Animator;
class MeshRenderer;
class NavMeshAgent;
class Rigidbody;

/// How a tough enemy reacts to a hit that it survives, by difficulty.
class BossRunnerModData : public BossPhasesModData {
public:
    static void Describe(Fields<BossRunnerModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    bool alignToPlayer = true;
    float pushForceToPlayer = 0;
    float pushForceToBoss = 0;
    float hitStunTime = 0;
    float agentSpeed = 0;
};

/// The reaction to a hit that an enemy survives: enemy and agent are pushed apart, the enemy faces the agent, dodges
/// and stays stunned while its push dies away, then runs to the next of its points, takes its facing and is done.
/// Its vision cone is hidden meanwhile.
class BossRunnerModFSM : public BossPhasesModFSM {
public:
    static void Describe(Fields<BossRunnerModFSM>& fields);

    /// How fast the push dies away, in units a second squared.
    static constexpr float pushDeceleration = 35;
    static constexpr float arrivalDistance = 0.3f;

    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    void Hit(Vec3 hitImpulse) override;
    void Act(float delta) override;
    void Interrupt() override {}
    bool isFinished() override { return finished; }
    void Disable() override {}

protected:
    void Start() override;

private:
    void EndStun();
    void Finish();

    Ref<Transform> bossPoints;
    Ref<NavMeshAgent> agent;
    Ref<AimSolver> aimer;
    Ref<Animator> animator;
    Ref<MeshRenderer> coneRenderer;
    std::shared_ptr<BossRunnerModData> data;
    Ref<Rigidbody> rb;
    Vec3 pushVelocity{0};
    float reactTimer = 0;
    float stunTimer = 0;
    int bossPointN = -1;
    bool finished = false;
    bool hasCone = false;
};

} // namespace topfloor
