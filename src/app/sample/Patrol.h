#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class AimSolver;
class Animator;
class NavMeshAgent;
class Ragdoll;

/// Walks a person from one waypoint to the next and round again, over the navigation mesh. At each waypoint it stops
/// and aims at its target for a while before it walks on. When it falls, its ragdoll takes over from the animation.
class Patrol : public Behaviour {
public:
    static void Describe(Fields<Patrol>& fields);

    /// Ends the walk for good: the person goes limp and falls backwards.
    void Fall();
    bool HasFallen() const { return fallen; }
    /// Whether it stands at a waypoint, aiming.
    bool IsAiming() const { return aiming; }

private:
    void Start() override;
    Routine Walk();
    void BlendAim(float weight);

    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    Ref<AimSolver> aim;
    Ref<Ragdoll> ragdoll;
    std::vector<Ref<Transform>> waypoints;
    /// How near a waypoint counts as there.
    float arrivalDistance = 0.15f;
    float standTime = 2.5f;
    /// Seconds for the arms to come up to the aim, and as long to go down again.
    float aimBlendTime = 0.35f;
    /// The push on the chest that knocks the person over, backwards and a little up.
    float fallImpulse = 20;

    bool fallen = false;
    bool aiming = false;
};

} // namespace topfloor
