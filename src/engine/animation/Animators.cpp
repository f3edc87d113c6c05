/*
 * Runs the animation work of a frame in its two phases. Animators come before constraints, because
 * a constraint sets its rotation over the pose they have just written.
 */
#include "engine/animation/Animators.h"

#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace topfloor {
namespace {

/// Each over a snapshot, since an animation event may switch any of them off.
template <class T, class Step>
void Each(const std::vector<T*>& list, Step step) {
    const std::vector<T*> snapshot = list;
    for (T* item : snapshot) {
        // Whatever an earlier step took off the list is skipped, and the check compares only the
        // pointer, without reading the object. Anything added meanwhile waits for the next round.
        if (std::find(list.begin(), list.end(), item) != list.end()) Guarded(item, [&] { step(*item); });
    }
}

} // namespace

void Animators::Step(Phase phase) {
    const float delta = Time::Delta();
    if (phase == Phase::Animation) {
        const float unscaled = Time::UnscaledDelta();
        Each(animators, [=](Animator& animator) { animator.Advance(animator.UsesUnscaledTime() ? unscaled : delta); });
        Each(constraints, [](RotationConstraint& constraint) { constraint.Apply(); });
    } else if (phase == Phase::Aiming) {
        Each(solvers, [](AimSolver& solver) { solver.Solve(); });
    }
}

} // namespace topfloor
