/*
 * Turns each bone a little towards the target, over several passes, then blends the result with
 * the pose the bones had before. `before` and `written` carry that pose and the solved one into
 * the next call, where Unwind compares them with the bones. The solver joins the list in Animators
 * while it is enabled.
 */
#include "engine/animation/AimSolver.h"

#include "engine/animation/Animators.h"

namespace topfloor {

void AimSolver::Describe(Fields<AimSolver>& fields) {
    fields.Add("target", &AimSolver::target);
    fields.Add("aimTransform", &AimSolver::aimTransform);
    fields.Require("bones", &AimSolver::bones);
    fields.Add("axis", &AimSolver::axis);
    fields.Add("weight", &AimSolver::weight);
    fields.Add("iterations", &AimSolver::iterations);
}

void AimSolver::Bone::Describe(Fields<Bone>& fields) {
    fields.Require("transform", &Bone::transform);
    fields.Add("weight", &Bone::weight);
}

void AimSolver::OnEnable() {
    Use<Animators>().solvers.push_back(this);
}

// Unwind must run before `written` is cleared, because it recognises its own pose by those
// rotations.
void AimSolver::OnDisable() {
    std::erase(Use<Animators>().solvers, this);
    Unwind();
    written.clear();
}

Transform* AimSolver::Aim() const {
    if (aimTransform) return aimTransform.Get();
    return bones.empty() || !bones.back().transform ? nullptr : bones.back().transform.Get();
}

void AimSolver::Unwind() {
    // The sizes differ after a call to Solve that stopped early, which leaves `written` empty, and
    // there is then nothing to take back.
    if (written.size() != bones.size()) return;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Transform* bone = bones[i].transform.Get();
        if (bone && Angle(bone->LocalRotation(), written[i]) < 1e-3f) bone->SetLocalRotation(before[i]);
    }
}

void AimSolver::Solve() {
    Unwind();
    written.clear();
    Transform* aim = Aim();
    if (!target || !aim || weight <= 0) return;
    for (const Bone& bone : bones) {
        if (!bone.transform) return;
    }
    before.clear();
    for (const Bone& bone : bones) before.push_back(bone.transform->LocalRotation());

    const int count = static_cast<int>(bones.size());
    for (int pass = 0; pass < iterations; ++pass) {
        for (int i = 0; i < count; ++i) {
            // Measured afresh for each bone, since turning the one before may have moved and
            // turned the aiming transform.
            const Vec3 pointing = aim->Rotation() * axis;
            const Vec3 toTarget = target->Position() - aim->Position();
            if (SquaredLength(toTarget) < tinyLength || SquaredLength(pointing) < tinyLength) break;
            // The bones nearer the root take a smaller share, so that the whole chain bends instead of one joint.
            const float share = bones[i].weight / static_cast<float>(count - i);
            // Three bones of weight 1 get shares of 1/3, 1/2 and 1, each taken of the angle still
            // left.
            Transform& bone = *bones[i].transform;
            bone.SetRotation(Slerp(Quat{}, FromToRotation(pointing, toTarget), share) * bone.Rotation());
        }
    }
    for (int i = 0; i < count; ++i) {
        Transform& bone = *bones[i].transform;
        bone.SetLocalRotation(Slerp(before[i], bone.LocalRotation(), weight));
        written.push_back(bone.LocalRotation());
    }
    EventAfterUpdate();
}

} // namespace topfloor
