#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Transform.h"

namespace topfloor {

/// Bends a chain of bones, such as the spine and arms, so that the aiming transform points at the target. It works
/// over the animated pose, after the animators, and its weight blends between that pose and the full aim.
class AimSolver : public Component {
public:
    static void Describe(Fields<AimSolver>& fields);

    struct Bone {
        static void Describe(Fields<Bone>& fields);

        Ref<Transform> transform;
        /// How readily this bone turns, from 0 to 1.
        float weight = 1;
    };

    const Ref<Transform>& Target() const { return target; }
    void SetTarget(Ref<Transform> newTarget) { target = std::move(newTarget); }
    /// What must point at the target; the last bone when empty.
    const Ref<Transform>& AimTransform() const { return aimTransform; }
    void SetAimTransform(Ref<Transform> transform) { aimTransform = std::move(transform); }
    float Weight() const { return weight; }
    void SetWeight(float newWeight) { weight = Clamp01(newWeight); }

    /// Raised each time the solver has posed the chain.
    Event<> EventAfterUpdate;

    /// Poses the chain. The engine calls it once a frame, in the aiming phase.
    void Solve();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Takes back last frame's aim when nothing has posed the bones since, so that the aim never adds up.
    void Unwind();
    Transform* Aim() const;

    Ref<Transform> target;
    Ref<Transform> aimTransform;
    std::vector<Bone> bones;
    /// The aiming transform's own axis that should point at the target.
    Vec3 axis = axis::forward;
    float weight = 1;
    int iterations = 4;

    std::vector<Quat> before;
    std::vector<Quat> written;
};

} // namespace topfloor
