/*
 * Tests a locked door and the key that the agent carries. Opening the door sets off a timed
 * sequence, in which the locks fly off, the leaf starts to swing and the doorway clears, and the
 * tests look in just before and after each stage. The highlight is checked twice, as a plain
 * function of time and as material values on the real door's padlocks. The key must answer to the
 * agent and ignore other bodies.
 */
#include "app/Register.h"
#include "combat/player/KeyOnCharacter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/props/DoorScript.h"
#include "flow/props/KeyPickup.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A door with two locks across a doorway, and a key on the floor between the agent and a crate that slides onto it.
class DoorAndKey : public EngineTest {
protected:
    DoorAndKey() {
        RegisterGame(Use<ClassRegistry>());
        LoadScene(R"(
- {name: Timers, SingletonTimer: {}}
- name: Door
  at: [0, 0, 6]
  DoorScript: {doorTransform: Door/Leaf, lockPhysics: [Door/LockA, Door/LockB], openTime: 0.5, openDelay: 0.3,
               lockImpulse: 2, doorCol: Door/Blocker, opensInside: false}
  children:
    - {name: Leaf}
    - {name: Blocker, BoxCollider: {size: [1.2, 2, 0.2]}}
    - {name: LockA, at: [-0.2, 1, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: 0.1}}
    - {name: LockB, at: [0.2, 1, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: 0.1}}
- {name: Key, at: [0, 0.5, 2], SphereCollider: {radius: 0.3, isTrigger: true}, KeyPickup: {}}
- {name: Agent, at: [0, 0.5, 0], Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.3},
   KeyOnCharacter: {locPos: [0, 2, 0]}}
- {name: Crate, at: [3, 0.5, 2], Rigidbody: {useGravity: false}, BoxCollider: {size: 0.4}}
)");
        // One frame runs before the tests touch the scene, so its components have had a first
        // update.
        Step();
        door = Get<DoorScript>("Door");
    }

    Ref<DoorScript> door;
};

TEST_F(DoorAndKey, OpeningPlaysAtOnceBurstsTheLocksLaterAndFreesTheDoorwayOnlyAsTheLeafSwings) {
    door->Open();
    EXPECT_TRUE(door->Opened());
    EXPECT_TRUE(Get<Rigidbody>("LockA")->IsKinematic());
    Play(0.25f);
    EXPECT_FALSE(Get<Rigidbody>("LockA")->IsKinematic()) << "the locks burst off 0.2 s after";
    // LockA sits at x -0.2 and LockB at 0.2, so bursting away from their middle gives them
    // opposite signs.
    EXPECT_LT(Get<Rigidbody>("LockA")->Velocity().x, 0) << "away from the locks' middle";
    EXPECT_GT(Get<Rigidbody>("LockB")->Velocity().x, 0);
    // The door's delay of 0.3 s counts from the burst at 0.2 s, so the swing starts at about 0.5
    // s; the checks come at 0.45 s and 0.6 s.
    Play(0.2f);
    EXPECT_TRUE(Get<BoxCollider>("Blocker")->IsEnabled()) << "the leaf waits for its delay";
    Play(0.15f);
    EXPECT_FALSE(Get<BoxCollider>("Blocker")->IsEnabled()) << "the swing has begun";
    Play(1);
    EXPECT_NEAR(Get("Leaf")->LocalEulerAngles().y, 270, 0.5f) << "it opens outwards, by -90 degrees";
    door->Open();
    Play(0.5f);
    EXPECT_NEAR(Get("Leaf")->LocalEulerAngles().y, 270, 0.5f) << "a second call does nothing";
}

TEST_F(DoorAndKey, TheHighlightRunsForAThirdOfASecondInEvery2point64) {
    struct Case {
        float at;
        std::optional<float> phase;
    };
    // The phase is the time into the window over 0.33: 0.165 gives 0.5. At 2.739 the second cycle
    // is 0.099 in, which gives 0.3, while 0.34 and 2.0 fall in the pause and have no phase.
    const Case cases[] = {
        {0, 0.f}, {0.165f, 0.5f}, {0.34f, std::nullopt}, {2.0f, std::nullopt}, {2.64f + 0.099f, 0.3f}};
    for (const Case& c : cases) {
        const std::optional<float> phase = BlinkPhase(c.at);
        ASSERT_EQ(phase.has_value(), c.phase.has_value()) << c.at;
        if (phase) {
            EXPECT_NEAR(*phase, *c.phase, 1e-3f) << c.at;
        }
    }
}

TEST_F(DoorAndKey, EachPadlockOfTheRealDoorGlintsInTurnOnItsOwnMaterialUntilItBurstsOff) {
    // This test works on a scene of its own with the door template, not on the simple door the
    // fixture built.
    LoadScene(R"(
- {name: Timers, SingletonTimer: {}}
- {template: level/locked_door, name: Real Door}
)");
    Step();
    const Ref<MeshRenderer> locks[] = {Get<MeshRenderer>("LockA"), Get<MeshRenderer>("LockB")};
    const auto shift = [&](int i) { return locks[i]->GetMaterials().at(1)->GetFloat("_Shift"); };
    // Each lock needs its own material, since a shared one would show the last shift written on
    // both locks.
    ASSERT_NE(locks[0]->GetMaterials().at(1), locks[1]->GetMaterials().at(1));
    // In the window the highlight runs over the first lock, then the second: 2f and 2f - 1.
    while (Time::SinceSceneLoad() < 0.25f) Step();
    // At 0.25 s f is about 0.76, so the first lock's shift is near 1.52 and the second's near
    // 0.52.
    const float f = Time::SinceSceneLoad() / 0.33f;
    EXPECT_NEAR(shift(0), 2 * f, 1e-3f);
    EXPECT_NEAR(shift(1), 2 * f - 1, 1e-3f);
    EXPECT_THAT(Vec3(locks[1]->GetMaterials().at(1)->GetVector("_Position")),
                IsNear(locks[1]->GetTransform().Position()));
    while (Time::SinceSceneLoad() < 1) Step();
    // One second lies in the pause between 0.33 s and 2.64 s, where both shifts rest at zero.
    EXPECT_EQ(shift(0), 0);
    EXPECT_EQ(shift(1), 0);

    Get<DoorScript>("Real Door")->Open();
    Play(0.3f);
    // The glint is the second material, so its removal leaves one.
    EXPECT_EQ(locks[0]->SharedMaterials().size(), 1u) << "the glint goes with the lock";
}

TEST_F(DoorAndKey, OnlyTheAgentPicksTheKeyUpAndCarriesIt) {
    // At speed 3 the crate goes from x 3 over the key at x 0 after 1 s and ends near -1.5, clear
    // of the agent's path.
    Get<Rigidbody>("Crate")->SetVelocity({-3, 0, 0});
    Play(1.5f);
    EXPECT_FALSE(Get<KeyOnCharacter>("Agent")->hasKey) << "a crate passing over the key leaves it";
    Get<Rigidbody>("Crate")->SetVelocity({0, 0, 0});
    Get<Rigidbody>("Agent")->SetVelocity({0, 0, 3});
    Play(1);
    EXPECT_TRUE(Get<KeyOnCharacter>("Agent")->hasKey);
    EXPECT_TRUE(Get("Key")->IsChildOf(*Get("Agent")));
    // With its collider off the carried key can't set off another pickup.
    EXPECT_FALSE(Get<SphereCollider>("Key")->IsEnabled());
}

} // namespace
} // namespace topfloor
