#pragma once

#include <vector>

#include "ai/EnemyFSM.h"

namespace topfloor {

class Animator;
class Rigidbody;

/// The patrol takes no columns of the difficulty table: it is tuned by the module's own fields.
class PatrolModData : public MovementModData {};

/// A guard's round: either it walks a route of points, turning toward each and waiting there, or it stands and
/// turns to and fro by its half-turn animations.
///
/// Walking goes by the body's velocity and turning by tweens; the standing turns are done by the clips' root motion,
/// whose end event calls `Rotated`.
class PatrolModFSM : public MovementModFSM {
public:
    enum class PatrolMode { Rotation = 0, Patrol = 1 };
    enum class RotationStyle { LeftRight = 0, RightLeft = 1, RightRight = 2, LeftLeft = 3, Random = 4 };

    /// The turn clips last this long at animator speed 1.
    static constexpr float animRotationTimeReference = 2.0f;

    static void Describe(Fields<PatrolModFSM>& fields);

    void Act(float delta) override;
    void Interrupt() override;
    bool isFinished() override { return false; }
    void Disable() override;
    float GetPrevAng() override;

    /// Takes the world positions of the children of `pointsGroupParent` as the route, in child order. With
    /// `removeParent` the group leaves its parent, so that the points stay put while the guard walks.
    void SetNewPoints(Transform& pointsGroupParent, bool removeParent, bool tryInitialize);
    void InitPatrol();
    /// Picks the point after the one just reached, and turns toward it.
    void PointReached();
    void SetPatrolRotations(bool restartMovement);
    void TurnAround();
    /// The turn clip has ended.
    void Rotated() { rotated = true; }

    int PointIndex() const { return nPatrolPoint; }
    bool IsEndpoint() const { return endpoint; }
    float WaitTime() const { return waitTime; }

private:
    void Start() override;
    void PatrolStep(float delta);
    void RotationStep();
    float Yaw() const;
    void SetWalking(bool walking);
    void SetVelocity(Vec3 velocity);

    PatrolMode patrolMode = PatrolMode::Rotation;
    float rotationTime = 1;
    RotationStyle rotationStyle = RotationStyle::LeftRight;
    float lookTime = 3;
    float timeOffset = 0;
    float walkSpeedBase = 1;
    float wait1 = 0;
    float wait2 = 0;
    bool cycled = false;
    Ref<Transform> patrolPointsLocal;

    Ref<Animator> animator;
    Ref<Rigidbody> rb;
    float waitTime = 0;
    float waitTimer = 0;
    float patrolRotationSpeed = 0;
    Vec3 patrolPointPos{};
    int nPatrolPoint = 0;
    bool endpoint = false;
    bool patrolReversed = false;
    int k = 0;
    float rotationTimer = 0;
    float ang0 = 0;
    float prevAng = 0;
    bool rotated = true;
    bool interrupted = false;
    bool initialized = false;
    std::vector<Vec3> patrolPointsPTMTP;
};

} // namespace topfloor
