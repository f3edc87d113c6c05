#pragma once

#include <vector>

#include "engine/core/Service.h"

namespace topfloor {

class AimSolver;
class Animator;
class RotationConstraint;

/// Poses what is animated: the animators, then the rotation constraints, in the animation phase; the aim solvers in
/// the aiming phase, over the finished poses. Each goes in the order in which it was enabled.
class Animators : public Service {
public:
    std::vector<Animator*> animators;
    std::vector<RotationConstraint*> constraints;
    std::vector<AimSolver*> solvers;

private:
    void Step(Phase phase) override;
};

} // namespace topfloor
