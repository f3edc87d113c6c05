/*
 * Checks a ragdoll on a full human skeleton: its kinematic bodies follow the bones until FallLimp
 * hands them to the simulation. The fixture writes the person template, then loads a scene that
 * uses it above a floor whose top is at y = 0. The tests cover following and falling, copies and a
 * missing bone, and the time that following takes. Following needs steps to run after bones are
 * turned, so the tests call Play or Step before they look at the bodies.
 */
#include <chrono>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// The people's skeleton, bone for bone, standing on its origin and facing +z.
constexpr const char* person = R"(
    name: Person
    Ragdoll: {}
    children:
      - name: Hips
        at: [0, 0.95, 0]
        children:
          - name: Spine
            at: [0, 0.12, 0]
            children:
              - name: Chest
                at: [0, 0.2, 0]
                children:
                  - name: Neck
                    at: [0, 0.2, 0]
                    children: [{name: Head, at: [0, 0.08, 0]}]
                  - name: Shoulder.L
                    at: [-0.12, 0.14, 0]
                    children:
                      - name: UpperArm.L
                        at: [-0.15, 0, 0]
                        children:
                          - name: LowerArm.L
                            at: [0, -0.27, 0]
                            children: [{name: Hand.L, at: [0, -0.24, 0]}]
                  - name: Shoulder.R
                    at: [0.12, 0.14, 0]
                    children:
                      - name: UpperArm.R
                        at: [0.15, 0, 0]
                        children:
                          - name: LowerArm.R
                            at: [0, -0.27, 0]
                            children: [{name: Hand.R, at: [0, -0.24, 0]}]
          - name: UpperLeg.L
            at: [-0.1, -0.04, 0]
            children:
              - name: LowerLeg.L
                at: [0, -0.42, 0]
                children: [{name: Foot.L, at: [0, -0.41, 0]}]
          - name: UpperLeg.R
            at: [0.1, -0.04, 0]
            children:
              - name: LowerLeg.R
                at: [0, -0.42, 0]
                children: [{name: Foot.R, at: [0, -0.41, 0]}]
)";

class RagdollTest : public EngineTest {
protected:
    RagdollTest() {
        // The template has to exist before LoadScene reads the entry that refers to it.
        Write("templates/person.yaml", person);
        LoadScene(R"([
            {name: Floor, layer: Floor, at: [0, -0.5, 0], BoxCollider: {size: [30, 1, 30]}},
            {template: person, at: [0, 0.05, 0]}
        ])");
        // Found by the name given inside the template, since the scene entry sets none.
        ragdoll = Get<Ragdoll>("Person");
    }

    Ref<Ragdoll> ragdoll;
};

TEST_F(RagdollTest, ItFollowsTheAnimationUntilItFallsLimpAndThenSettlesOnTheFloor) {
    // The skeleton has 19 bones but 11 bodies, so some bones have no body of their own.
    ASSERT_EQ(ragdoll->Bodies().size(), 11u);
    EXPECT_EQ(ragdoll->RootBody()->Name(), "Hips");
    EXPECT_EQ(ragdoll->HitBody()->Name(), "Chest");
    // The template gives the chest no layer, so the ragdoll itself must have put it on this one.
    EXPECT_EQ(Named("Chest").Layer(), Layers::Index("CharacterBones"));

    // Animated, it stands however long it waits, and its bones are where rays find them.
    Get("LowerArm.R")->SetLocalEulerAngles({-60, 0, 0});
    Play(1);
    for (const Ref<Rigidbody>& body : ragdoll->Bodies()) EXPECT_TRUE(body->IsKinematic());
    // The offsets down the chain add up: 0.05 + 0.95 + 0.12 + 0.2 + 0.2 + 0.08 = 1.6.
    EXPECT_NEAR(Get("Head")->Position().y, 1.6f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1.42f, -2}, axis::forward, hit, 5));
    EXPECT_EQ(hit.collider->Name(), "Chest");
    // The offsets change only z, so the ray keeps the hand's x and y and starts 1.95 behind it.
    // The forearm's collider answers for the hand, and the mask leaves out other layers.
    ASSERT_TRUE(Physics::Raycast(Get("Hand.R")->Position() + Vec3(0, 0, 0.05f) + Vec3(0, 0, -2), axis::forward, hit, 5,
                                 LayerMask::Only("CharacterBones")));
    EXPECT_EQ(hit.collider->Name(), "LowerArm.R");

    // Shot from the front, it falls backwards and comes to rest lying on the floor.
    ragdoll->FallLimp({0, 0, 40});
    Play(6);
    const float headHeight = Get("Head")->Position().y;
    // The head stood at 1.6, so this height can be reached only by going down, and the next check
    // shows that it went along the push towards +z.
    EXPECT_LT(headHeight, 0.45f);
    EXPECT_GT(Get("Head")->Position().z, 0.5f);
    for (const Ref<Rigidbody>& body : ragdoll->Bodies()) {
        EXPECT_GT(body->GetTransform().Position().y, 0) << body->Name() << " sank into the floor";
        EXPECT_LT(Length(body->Velocity()), 0.1f) << body->Name() << " has not settled";
    }
    // The joints hold the bones together.
    EXPECT_NEAR(Distance(Get("LowerArm.L")->Position(), Get("UpperArm.L")->Position()), 0.27f, 0.03f);
    EXPECT_NEAR(Distance(Get("LowerLeg.R")->Position(), Get("UpperLeg.R")->Position()), 0.42f, 0.03f);
}

TEST_F(RagdollTest, ACopyHasBodiesOfItsOwnAndAMissingBoneIsAnError) {
    // Placed 3 to the side, so that the copy falls clear of the original.
    const Ref<Ragdoll> copy = Instantiate(ragdoll, {.position = Vec3(3, 0.05f, 0)});
    ASSERT_EQ(copy->Bodies().size(), 11u);
    EXPECT_NE(copy->RootBody().Target(), ragdoll->RootBody().Target());
    copy->FallLimp({0, 0, -40});
    Play(3);
    // Letting the copy go must leave the original following its bones, so the limp state cannot be
    // shared between them.
    EXPECT_TRUE(ragdoll->RootBody()->IsKinematic());
    EXPECT_LT(copy->RootBody()->GetTransform().Position().y, 0.5f);

    // The ragdoll is told that its hips are called Pelvis, while the only child is called Hips.
    Write("templates/broken.yaml", "name: Broken\nRagdoll: {hips: Pelvis}\nchildren: [{name: Hips}]");
    LoadScene("[{template: broken}]");
    // One matcher means exactly one error: the missing bone must not set off a string of further
    // reports.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the ragdoll has no bone 'Pelvis'")));
}

} // namespace
} // namespace topfloor

namespace topfloor {
namespace {

TEST_F(RagdollTest, FollowingAnAnimationThatSwingsEveryBoneCostsLittle) {
    const std::vector<std::string> bones = {"Spine",      "Chest",      "Head",       "UpperArm.L",
                                            "LowerArm.L", "UpperArm.R", "LowerArm.R", "UpperLeg.L",
                                            "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"};
    // The measured span also takes in the lookups by name and the setting of angles, 11 bones in
    // each of 300 frames.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 300; ++frame) {
        // Turned bones read back a scale that differs in its last bits; that must not rebuild their shapes.
        for (const std::string& bone : bones) Get(bone)->SetLocalEulerAngles({frame * 1.7f, frame * 0.9f, 0});
        Step();
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Recorded before the check, so the figure is in the test's results even where the limit is
    // compiled out. The limit of 300 ms over 300 frames allows 1 ms a frame, between the two costs
    // quoted below.
    RecordProperty("ms", std::to_string(milliseconds));
#ifndef __SANITIZE_ADDRESS__
    // Rebuilding every body on every step took about 4 ms a frame here; following takes a few hundredths.
    EXPECT_LT(milliseconds, 300);
#endif
    // A limp ragdoll would no longer be following, so this confirms that the time measured was
    // spent on the intended work.
    EXPECT_TRUE(ragdoll->RootBody()->IsKinematic());
}

} // namespace
} // namespace topfloor
