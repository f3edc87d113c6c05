/*
 * Drives the gameplay camera rig frame by frame and compares it with values worked out by hand.
 * The rig object follows the target, the arm below it carries pitch, turn and scale, and the
 * camera hangs off the arm, so distance is changed by scaling the arm. Eased values depend on the
 * number of steps since the last change, which makes the order and count of Step calls part of
 * each expectation. The last test uses the same rig to check an element that copies the arm's
 * rotation.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "flow/camera/AlwaysPerpendicular.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/LevelManager.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A rig as levels carry it: the follow point, the arm pitched down at 55 degrees, and the camera 14 back along it.
class GameplayCamera : public EngineTest {
protected:
    GameplayCamera() {
        Register<CameraController2, LevelManager>();
        LoadScene(R"(
- name: Agent
  at: [0, 0, 0]
- name: Rig
  CameraController2:
    armTransform: Rig/Arm
    pivotTransform: Rig/Arm/Pivot
    cameraObj: Rig/Arm/Pivot/Camera
    smoothSpeed: 0.2
    startDistanceK: 1.3
    startDistSpeed: 0.05
    thirdPersonAngle: 30
    thirdPersonShiftDistance: 0.7
    proposalStartShift: [0, 1, 0]
    proposalStartAng: 20
    proposalStartDist: 0.5
  children:
    - name: Arm
      turn: [55, 0, 0]
      children:
        - name: Pivot
          at: [0, 0, -14]
          children:
            - {name: Camera, Camera: {}}
)");
        camera = Get<CameraController2>("Rig");
        // One frame runs before there is a target, so the distance has already begun to ease from
        // startDistanceK when a test starts.
        Step();
        camera->target = Get("Agent");
    }

    // Reads x alone, which stands for the distance only while the arm is scaled evenly.
    float ArmScale() const { return camera->armTransform->LocalScale().x; }

    Ref<CameraController2> camera;
};

TEST_F(GameplayCamera, FollowsTheTargetWithDampingAndKeepsItsDistanceAlongTheArm) {
    Get("Agent")->SetPosition({3, 0, 5});
    Step();
    const Vec3 afterOne = camera->GetTransform().Position();
    EXPECT_GT(afterOne.z, 0);
    EXPECT_LT(afterOne.z, 2.5f) << "the follow point is damped, not snapped";
    Play(2);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear({3, 0, 5}, 0.02f));

    // The camera looks down the arm at the follow point from its distance.
    const Transform& lens = *Get("Camera");
    const float distance = Length(lens.Position() - camera->GetTransform().Position());
    // The pivot's offset of 14 is local to the arm, so the arm's scale multiplies it.
    EXPECT_NEAR(distance, 14 * ArmScale(), 0.05f);
    EXPECT_NEAR(lens.EulerAngles().x, 55, 0.01f);
}

TEST_F(GameplayCamera, EasesItsDistanceByAShareOfTheWayEachFrameAndBack) {
    // Lets the start distance settle at 1 first, since the sums below count from there.
    Play(3);
    ASSERT_NEAR(camera->CurrentDistance(), 1, 0.01f) << "the start distance eases to 1";
    camera->ChangeCamDistance(0.8f, 0.25f);
    Step();
    // A quarter of the way from 1 to 0.8 gives 0.95.
    EXPECT_NEAR(camera->CurrentDistance(), 1 - 0.2f * 0.25f, 0.01f);
    Step();
    // Each frame leaves three quarters of the gap, so after two frames 0.2 has shrunk to 0.1125
    // and the factor is 0.9125.
    EXPECT_NEAR(camera->CurrentDistance(), 0.8f + 0.2f * 0.75f * 0.75f, 0.01f);
    EXPECT_GT(ArmScale(), camera->CurrentDistance()) << "the arm trails the distance factor";
    Play(1);
    EXPECT_NEAR(ArmScale(), 0.8f, 0.01f);

    camera->ResetCamDistance(0.03f);
    Step();
    // The gap is now 0.2 upwards, and a share of 0.03 moves the factor to 0.806.
    EXPECT_NEAR(camera->CurrentDistance(), 0.8f + 0.2f * 0.03f, 1e-3f);
    Play(4);
    EXPECT_NEAR(camera->CurrentDistance(), 1, 0.01f);

    camera->thirdPerson = true;
    camera->ResetCamDistance(0.03f);
    // In third person the reset aims at thirdPersonShiftDistance instead of 1. The aim changes at
    // once, so no step is needed.
    EXPECT_EQ(camera->TargetDistance(), 0.7f);
}

TEST_F(GameplayCamera, AnInstantDistanceChangeCarriesTheMultiplier) {
    camera->shiftDistanceMultiplier = 2;
    camera->ChangeCamDistance(1.2f);
    // The multiplier reaches the arm's scale, 1.2 * 2, but stays out of the distance factor.
    EXPECT_FLOAT_EQ(ArmScale(), 2.4f);
    EXPECT_FLOAT_EQ(camera->CurrentDistance(), 1.2f);
}

TEST_F(GameplayCamera, OfferFramingEasesInAndStartGameSnapsBackToFollowing) {
    camera->SetProposalGameplay(0.8f, 1.5f);
    EXPECT_FLOAT_EQ(ArmScale(), 1.5f) << "the offer distance is taken at once";
    Step();
    // The scale goes from 1.5 towards proposalStartDist by a share of 0.04, which gives 1.46 after
    // one frame.
    EXPECT_NEAR(ArmScale(), 1.5f + (0.5f - 1.5f) * 0.04f, 1e-3f);
    Play(3);
    EXPECT_NEAR(camera->armTransform->EulerAngles().x, 20, 0.5f);
    EXPECT_NEAR(camera->armTransform->Position().y, -1, 0.05f) << "the arm sits below the agent by the shift";

    // Moves the agent away first, so that the rig can only be at the right place if StartGame
    // carries it there without a step.
    Get("Agent")->SetPosition({2, 0, 4});
    camera->StartGame();
    EXPECT_THAT(camera->GetTransform().Position(), IsNear({2, 0, 4}));
    EXPECT_THAT(camera->armTransform->LocalPosition(), IsNear({0, 0, 0}));
    // The distance is not snapped: it starts from the framing's 0.5 and eases to 1, reaching 0.525
    // after one frame at startDistSpeed.
    EXPECT_FLOAT_EQ(camera->CurrentDistance(), 0.5f);
    EXPECT_FLOAT_EQ(camera->TargetDistance(), 1);
    Step();
    EXPECT_NEAR(camera->CurrentDistance(), 0.5f + 0.5f * 0.05f, 1e-3f) << "eased back at the start speed";
}

TEST_F(GameplayCamera, ThirdPersonPitchesTowardsItsAngleATenthOfTheWayEachFrame) {
    camera->thirdPerson = true;
    camera->StartGame();
    EXPECT_EQ(camera->ang0, 30);
    EXPECT_EQ(camera->TargetDistance(), 0.7f);
    Step();
    // The way from 55 to 30 is 25 degrees, so the first frame takes 2.5 and the second leaves 25 *
    // 0.81, a pitch of 50.25.
    EXPECT_NEAR(camera->armTransform->EulerAngles().x, 55 - 2.5f, 0.01f);
    Step();
    EXPECT_NEAR(camera->armTransform->EulerAngles().x, 30 + 25 * 0.81f, 0.01f);
}

TEST_F(GameplayCamera, OnceLockedToXItFollowsAlongXOnly) {
    camera->StrictToAxisX();
    Get("Agent")->SetPosition({2, 0, 6});
    Play(2);
    EXPECT_NEAR(camera->GetTransform().Position().x, 2, 0.02f);
    // Compared exactly: a locked axis is not eased at all, so not even a small drift is allowed.
    EXPECT_EQ(camera->GetTransform().Position().z, 0);
}

TEST_F(GameplayCamera, WithoutATargetOnlyTheArmMoves) {
    Get("Agent")->SetPosition({2, 0, 6});
    Destroy(Ref<SceneObject>(&Named("Agent")));
    Step();
    // Taken after the step that follows the destruction, so that the comparison covers only frames
    // without a target.
    const Vec3 left = camera->GetTransform().Position();
    camera->ChangeCamDistance(0.8f, 0.25f);
    // Despite its name, angX is the turn about the y axis, as the check of the arm's y angle
    // shows.
    camera->angX = 30;
    Play(1);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(left));
    EXPECT_NEAR(camera->armTransform->EulerAngles().y, 30, 0.01f);
    EXPECT_NEAR(camera->CurrentDistance(), 0.8f, 0.01f);
}

TEST_F(GameplayCamera, ADisabledCameraStaysWhereItIs) {
    camera->SetEnabled(false);
    Get("Agent")->SetPosition({2, 0, 6});
    Play(1);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear({0, 0, 0}));
}

} // namespace
} // namespace topfloor

namespace topfloor {
namespace {

TEST_F(GameplayCamera, APerpendicularElementTurnsWithTheArmAndKeepsItsWorldOffset) {
    Register<AlwaysPerpendicular>();
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->GetTransform().SetPosition({1, 0, 1});
    holder->GetTransform().SetEulerAngles({0, 90, 0});
    holder->GetTransform().SetLocalScale(2);
    const Ref<SceneObject> bar = SceneObject::Create("Bar");
    bar->GetTransform().SetParent(&holder->GetTransform(), Keep::Local);
    // The holder's scale of 2 makes this offset (0, 2, 1), which added to (1, 0, 1) gives the
    // expected (1, 2, 2). If the holder's quarter turn carried it too, the bar would be moved
    // along x instead of z.
    bar->GetTransform().SetLocalPosition({0, 1, 0.5f});
    bar->AddComponent<AlwaysPerpendicular>();
    camera->angX = 40;
    Step(3);
    EXPECT_THAT(bar->GetTransform().Position(), IsNear({1, 2, 2})) << "the offset keeps its world direction";
    EXPECT_THAT(bar->GetTransform().EulerAngles(), IsNear(camera->armTransform->EulerAngles(), 0.01f));
}

} // namespace
} // namespace topfloor
