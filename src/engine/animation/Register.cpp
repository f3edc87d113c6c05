/*
 * Adds the animation classes, and the spline from the maths folder, to the given class registry in
 * one call.
 */
#include "engine/Register.h"

#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/math/BezierSpline.h"

namespace topfloor {

void RegisterAnimation(ClassRegistry& classes) {
    classes.Add<AnimationClip, AnimatorController, Animator, AimSolver, RotationConstraint, BezierSpline>();
}

} // namespace topfloor
