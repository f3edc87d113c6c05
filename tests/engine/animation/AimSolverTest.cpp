/*
 * Checks that AimSolver turns a chain of bones until the gun points at a target, and that
 * RotationConstraint blends the rotations of its sources. The fixture builds a spine, arm and gun
 * with the target off to the side, measures the remaining error as an angle, and counts the
 * solver's after-update events. The constraint test builds its own objects beside that scene.
 */
#include "engine/animation/AimSolver.h"
#include "engine/animation/RotationConstraint.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class Aiming : public EngineTest {
protected:
    // The gun sits at (0.3, 1.4, 0.5) facing +z, and the target is level with it at x = 6. The
    // direction to it is (5.7, 0, -0.5), so the gun starts about 95 degrees off.
    Aiming() {
        LoadScene(R"(
            - name: Body
              children:
                - {name: Spine, at: [0, 1, 0], children: [{name: Arm, at: [0.3, 0.4, 0], children: [{name: Gun, at: [0, 0, 0.5]}]}]}
              AimSolver: {bones: [{transform: Spine, weight: 0.5}, {transform: Arm}], aimTransform: Gun, target: Target}
            - {name: Target, at: [6, 1.4, 0]}
        )");
        solver = Get<AimSolver>("Body");
        solver->EventAfterUpdate += {unbound, [this] { ++updates; }};
    }

    /// How far the gun points away from the target.
    float Miss() const {
        const Ref<Transform> gun = Get("Gun");
        return Angle(gun->Forward(), Get("Target")->Position() - gun->Position());
    }

    Ref<AimSolver> solver;
    int updates = 0;
};

TEST_F(Aiming, TheChainTurnsTowardTheTargetByItsWeight) {
    const float before = Miss();
    ASSERT_GT(before, 80);
    Step();
    EXPECT_LT(Miss(), 1);
    EXPECT_EQ(updates, 1);

    solver->SetWeight(0.5f);
    Step(10);
    // Half way, and no further however many frames go by without an animator to undo the last aim.
    EXPECT_NEAR(Miss(), before / 2, 8);
    EXPECT_EQ(updates, 11);

    // Disabling gives the chain its unaimed pose back, and no more events are raised.
    solver->SetEnabled(false);
    Step();
    EXPECT_NEAR(Miss(), before, 0.5f);
    EXPECT_EQ(updates, 11);
}

TEST_F(Aiming, WithoutATargetNothingMoves) {
    solver->SetTarget(nullptr);
    const float before = Miss();
    Step(3);
    EXPECT_NEAR(Miss(), before, 1e-3f);
    EXPECT_EQ(updates, 0);
}

TEST_F(Aiming, ARotationConstraintFollowsItsWeightedSources) {
    const Ref<Transform> follower = SceneObject::Create("Follower")->GetTransform();
    const Ref<Transform> left = SceneObject::Create("Left")->GetTransform();
    const Ref<Transform> right = SceneObject::Create("Right")->GetTransform();
    left->SetEulerAngles({0, 90, 0});
    right->SetEulerAngles({0, 30, 0});
    const Ref<RotationConstraint> constraint = follower->GetObject().AddComponent<RotationConstraint>();
    // The sources blend by relative weight: with 1 and 3, (1 * 90 + 3 * 30) / 4 = 45.
    const struct {
        float leftWeight, rightWeight, weight, yaw;
    } cases[] = {{1, 0, 1, 90}, {1, 1, 1, 60}, {1, 3, 1, 45}, {1, 0, 0.5f, 45}, {0, 0, 1, 0}};
    for (const auto& [leftWeight, rightWeight, weight, yaw] : cases) {
        while (constraint->SourceCount() > 0) constraint->RemoveSource(0);
        constraint->AddSource({left, leftWeight});
        constraint->AddSource({right, rightWeight});
        constraint->SetWeight(weight);
        // Half weight must give 45, midway between 0 and 90. Starting from this 10 would give 50,
        // so the blend begins at the rest rotation; zero source weights return to it too.
        follower->SetEulerAngles({0, 10, 0});
        Step();
        EXPECT_NEAR(follower->EulerAngles().y, yaw, 0.1f) << leftWeight << " " << rightWeight << " " << weight;
    }
    constraint->SetConstraintActive(false);
    follower->SetEulerAngles({0, 10, 0});
    Step();
    EXPECT_NEAR(follower->EulerAngles().y, 10, 0.1f);
}

} // namespace
} // namespace topfloor
