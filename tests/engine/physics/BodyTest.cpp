/*
 * Moves rigid bodies by forces, by kinematic steps and through their transforms, and checks the
 * results by position, velocity and raycast. Scenes are written as YAML, and frames are played by
 * the fixture. Physics advances in fixed steps of 0.02 seconds that do not line up with the
 * frames, which accounts for many of the tolerances. The last test gives a scene a physics world
 * of its own, which playing frames does not advance.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class BodyTest : public EngineTest {};

TEST_F(BodyTest, AMovingBodyIsDrawnBetweenItsLastTwoSteps) {
    LoadScene(R"([
        {name: Smooth, Rigidbody: {useGravity: false, interpolation: Interpolate}, SphereCollider: {}},
        {name: Plain, at: [0, 0, 5], Rigidbody: {useGravity: false}, SphereCollider: {}}
    ])");
    const Ref<Rigidbody> smooth = Get<Rigidbody>("Smooth"), plain = Get<Rigidbody>("Plain");
    smooth->SetVelocity({1, 0, 0});
    plain->SetVelocity({1, 0, 0});
    bool sawBetween = false;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        const float stepped = smooth->Position().x;
        const float drawn = Get("Smooth")->Position().x;
        // Beyond one step's travel there are two steps to blend between; before that the formula
        // does not hold.
        if (stepped > Time::fixedDelta) {
            // At speed 1 the last two steps lie 0.02 apart. With a blend of 0.25 and a stepped x
            // of 0.1, the body is drawn at 0.1 - 0.02 * 0.75 = 0.085.
            EXPECT_NEAR(drawn, stepped - Time::fixedDelta * (1 - Time::FixedBlend()), 1e-4f);
        }
        // At least one frame must fall between steps, or the check above would also pass for a
        // body that is not interpolated.
        sawBetween |= drawn < stepped - 1e-4f;
        EXPECT_NEAR(Get("Plain")->Position().x, plain->Position().x, 1e-6f);
    }
    EXPECT_TRUE(sawBetween);
    // 12 frames at speed 1 cover 0.2; the tolerance allows one physics step more or less.
    EXPECT_NEAR(smooth->Position().x, 0.2f, 0.021f);

    // Game code that moves it puts it there at once, without a smear.
    Get("Smooth")->SetPosition({10, 0, 0});
    Step();
    EXPECT_NEAR(smooth->Position().x, 10, 0.021f);
    // Blending from the old place near 0.2 would draw it short of 10.
    EXPECT_GE(Get("Smooth")->Position().x, 10);
}

TEST_F(BodyTest, PushesMovesAndSleepTakeEffect) {
    LoadScene(R"([
        {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}},
        {name: Crate, at: [0, 0.5, 0], Rigidbody: {mass: 2}, BoxCollider: {}},
        {name: Pusher, at: [-3, 0.5, 0], Rigidbody: {isKinematic: true}, BoxCollider: {}},
        {name: Ball, at: [8, 0.5, 0], Rigidbody: {constraints: FreezePositionX}, SphereCollider: {}}
    ])");
    const Ref<Rigidbody> crate = Get<Rigidbody>("Crate");
    crate->AddForce({4, 0, 0}, ForceMode::Impulse);
    Step();
    // The velocity gained is 4 / 2 = 2, and the tolerance leaves room for friction in the first
    // frame.
    EXPECT_NEAR(crate->Velocity().x, 2, 0.3f) << "an impulse of 4 on a mass of 2";

    Play(4);
    EXPECT_TRUE(crate->IsSleeping()) << "friction stops it, and then it sleeps";
    const Vec3 rest = crate->Position();

    // A kinematic body moved step by step shoves the crate along, and is not pushed back.
    const Ref<Rigidbody> pusher = Get<Rigidbody>("Pusher");
    for (int step = 0; step < 150; ++step) {
        pusher->MovePosition(pusher->Position() + Vec3(0.04f, 0, 0));
        // The frame is made as long as one physics step, so each move is carried out before the
        // next one is worked out from the new position. 150 moves of 0.04 add up to 6.
        Step(1, Time::fixedDelta);
    }
    EXPECT_NEAR(pusher->Position().x, -3 + 6, 0.1f);
    EXPECT_GT(crate->Position().x, rest.x + 1);

    const Ref<Rigidbody> ball = Get<Rigidbody>("Ball");
    // The blast is level with the ball and 1 to its left, so the whole push is along x, the frozen
    // axis.
    ball->AddExplosionForce(10, {7, 0.5f, 0}, 5, 0, ForceMode::VelocityChange);
    EXPECT_EQ(ball->Velocity().x, 0) << "frozen along x";
    ball->SetConstraints(RigidbodyConstraints::None);
    ball->AddExplosionForce(10, {7, 0.5f, -1}, 5, 0, ForceMode::VelocityChange);
    // The push fades evenly with distance. At sqrt(2) from a blast of radius 5 it keeps about
    // 0.717, so the speed is 7.17, shared equally between x and z.
    const float falloff = 1 - std::sqrt(2.f) / 5;
    EXPECT_THAT(ball->Velocity(), IsNear(Vec3(1, 0, 1) / std::sqrt(2.f) * 10.f * falloff, 0.01f));
    // This blast is about 12 away and out of its radius of 5. Sleep then has to clear the velocity
    // left by the one before.
    ball->AddExplosionForce(10, {20, 0, 0}, 5);
    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(Length(ball->Velocity()), 0);
}

TEST_F(BodyTest, CollidersFollowTheirBodyWhenReparentedAndSwitched) {
    LoadScene(R"([
        {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}},
        {name: Cart, at: [0, 2, 0], Rigidbody: {isKinematic: true}},
        {name: Lid, at: [5, 0.25, 0], BoxCollider: {size: [1, 0.5, 1]}}
    ])");
    const Ref<Transform> lid = Get("Lid");
    // Put on the cart, the lid rides along with it and is reported as part of its body.
    lid->SetParent(Get("Cart"));
    // Local zero puts the lid at the cart's place, 2 above the floor. The raycast follows without
    // a frame in between, so queries must already see the new parent and position.
    lid->SetLocalPosition({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, axis::down, hit, 10));
    EXPECT_EQ(hit.collider->Name(), "Lid");
    EXPECT_EQ(hit.rigidbody.Target(), Get<Rigidbody>("Cart").Target());

    // Made dynamic, the cart falls with its lid onto the floor.
    Get<Rigidbody>("Cart")->SetKinematic(false);
    Play(2);
    // The cart has no collider, so the lid is what lands: half of its height of 0.5 puts its
    // centre at 0.25.
    EXPECT_NEAR(lid->Position().y, 0.25f, 0.03f);

    // Taken off again, the lid is static where it is; switched off, rays pass it.
    lid->SetParent(nullptr);
    // Moving the former parent away shows that the lid no longer follows it. The ray starts at the
    // cart but meets nothing there.
    Get("Cart")->SetPosition({0, 5, 0});
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, axis::down, hit, 10));
    EXPECT_EQ(hit.collider->Name(), "Lid");
    EXPECT_FALSE(hit.rigidbody.IsSet());
    Get<BoxCollider>("Lid")->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, axis::down, hit, 10));
    EXPECT_EQ(hit.collider->Name(), "Floor");
    Named("Floor").SetActive(false);
    // With the lid switched off and the floor inactive, nothing is left below to hit.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, axis::down, 10));
}

TEST_F(BodyTest, ASceneWithAWorldOfItsOwnMovesOnlyWhenSteppedByHand) {
    LoadScene("[]");
    PhysicsScene& hidden = Physics::SeparateScene(*Scenes::Active());
    // Asking again gives back the same world and does not make a second one.
    EXPECT_EQ(&Physics::SeparateScene(*Scenes::Active()), &hidden);
    const Ref<Rigidbody> stone = Spawn<Rigidbody>();
    stone->GetObject().AddComponent<SphereCollider>();
    Play(1);
    EXPECT_EQ(stone->GetTransform().Position().y, 0);
    // The ordinary raycast looks in the shared world, so it misses the stone although the stone
    // lies right below.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, axis::down, 10));

    for (int step = 0; step < 50; ++step) hidden.Simulate(Time::fixedDelta);
    // 50 steps of 0.02 make one second of free fall, half of 9.81 or about 4.9. The tolerance
    // covers the small error of falling in steps.
    EXPECT_NEAR(stone->GetTransform().Position().y, -0.5f * 9.81f, 0.15f);
    RaycastHit hit;
    EXPECT_TRUE(hidden.Raycast({0, 0, 0}, axis::down, hit, 10));
}

} // namespace
} // namespace topfloor
