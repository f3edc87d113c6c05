#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Transform.h"

namespace topfloor {

/// Walks its object over the navigation mesh to a destination, round walls, speeding up, braking and turning as it
/// goes. It moves in the navigation phase of each frame, after the updates.
class NavMeshAgent : public Component {
public:
    static void Describe(Fields<NavMeshAgent>& fields);

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Plans the way at once, so RemainingDistance is right in the same frame. Answers false when no way was found
    /// or the agent is not on the mesh.
    bool SetDestination(Vec3 target);
    Vec3 Destination() const { return destination; }
    /// Along the path, from here to the destination; 0 without a path.
    float RemainingDistance() const { return remainingDistance; }
    bool HasPath() const { return hasPath; }
    PathStatus GetPathStatus() const { return pathStatus; }
    /// The corners still ahead, with the agent's own position first.
    const std::vector<Vec3>& Corners() const { return corners; }
    /// Forgets the destination; the agent brakes to a halt.
    void ResetPath();
    /// Plans a way from here with this agent's mask, without walking it.
    bool CalculatePath(Vec3 target, NavMeshPath& path) const;

    /// Holds the agent where it is, keeping its path, until Resume.
    void Stop() { SetStopped(true); }
    void Resume() { SetStopped(false); }
    bool IsStopped() const { return stopped; }
    void SetStopped(bool stop);
    /// Puts the agent at the nearest point of the mesh, without walking there, and forgets its path.
    bool Warp(Vec3 position);
    bool IsOnNavMesh() const { return onMesh; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity) { velocity = newVelocity; }
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float newAcceleration) { acceleration = newAcceleration; }
    /// Degrees a second.
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float degrees) { angularSpeed = degrees; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float distance) { stoppingDistance = distance; }
    int AreaMask() const { return areaMask; }
    void SetAreaMask(int mask) { areaMask = mask; }
    bool UpdatesRotation() const { return updateRotation; }
    void SetUpdateRotation(bool on) { updateRotation = on; }

    /// Walks on by `delta` seconds. The engine calls it once a frame.
    void Advance(float delta);
    /// The mesh has gone: the agent is off it until one comes.
    void LoseMesh();

private:
    struct Corridor;

    void OnEnable() override;
    void OnDisable() override;
    bool Place(Vec3 position);
    void FindCorners();
    void Turn(float delta);
    Vec3 Surface() const;
    /// From the mesh up to the object's origin.
    float Offset() const;

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;
    float stoppingDistance = 0;
    /// Slows down before the destination so as to stop on it.
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;
    /// How far the object's origin lies above the floor.
    float baseOffset = 0;
    int areaMask = NavMesh::allAreas;

    std::unique_ptr<Corridor> corridor;
    Vec3 destination{};
    Vec3 velocity{};
    /// Where this agent last put its object, to tell whether something else has moved it since.
    Vec3 placed{};
    std::vector<Vec3> corners;
    float remainingDistance = 0;
    PathStatus pathStatus = PathStatus::Invalid;
    bool hasPath = false;
    bool stopped = false;
    bool onMesh = false;
};

} // namespace topfloor
