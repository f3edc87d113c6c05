/*
 * Drives the agent's body by writing the shared stick and speed variables, with no finger or
 * joystick in between. Drive switches the agent on and steps the physics, and the tests then
 * compare two velocities: the one that the agent reports, which follows from the stick and the
 * speed, and the one that the rigidbody has, from which friction takes a little. The agent loaded
 * in the constructor serves the whole test, so a second Drive goes on from where the first left
 * it.
 */
#include "AgentFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace topfloor {
namespace {

class AgentBody : public AgentFixture {
protected:
    AgentBody() { LoadAgent(); }

    /// Holds the stick and the speed factor for a number of physics steps.
    void Drive(Vec2 stick, float speed, int frames = 10) {
        agent->SetEnabled(true);
        for (int i = 0; i < frames; ++i) {
            // Both are written anew before every step, so a value that something else writes
            // during a step does not last.
            Stick()->SetValue(stick);
            Speed()->SetValue(speed);
            Step();
        }
    }

    Vec3 Planar() const {
        const Vec3 velocity = body->Velocity();
        return {velocity.x, 0, velocity.z};
    }
};

TEST_F(AgentBody, WaitsSwitchedOffForTheLevelStart) {
    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_FLOAT_EQ(Speed()->Value(), 0);
}

TEST_F(AgentBody, RunsAlongTheStickAndFacesIt) {
    struct Case {
        Vec2 stick;
        Vec3 velocity;
        float facing;
    };
    // A full stick gives 5.5 units a second. The facing is a yaw that runs from 0 up the floor
    // through 90 at the right, so left is 270 and not -90.
    for (const Case& c : {Case{{0, 1}, {0, 0, 5.5f}, 0}, Case{{1, 0}, {5.5f, 0, 0}, 90},
                          Case{{-1, 0}, {-5.5f, 0, 0}, 270}, Case{{0, -1}, {0, 0, -5.5f}, 180}}) {
        const Vec3 from = agent->GetTransform().Position();
        Drive(c.stick, 1, 30);
        const Vec3 travelled = agent->GetTransform().Position() - from;
        EXPECT_THAT(Vec3(travelled.x, 0, travelled.z), IsNear(c.velocity * (30 * frameTime), 0.25f))
            << "it covers the ground that its speed says";
        // The floor's friction takes a little off each step.
        EXPECT_THAT(Planar(), IsNear(c.velocity, 0.15f)) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(agent->GetTransform().EulerAngles().y, c.facing, 0.1f);
        EXPECT_THAT(agent->Velocity(), IsNear({c.velocity.x, c.velocity.z, 0}, 0.01f)) << "planar x and z, z in y";
    }
}

TEST_F(AgentBody, ASpeedFactorScalesTheRunAndCrawlingSlowsIt) {
    Drive({0, 1}, 0.5f);
    EXPECT_THAT(agent->Velocity(), IsNear({0, 2.75f, 0}));
    agent->Crawl(true);
    Drive({0, 1}, 1);
    EXPECT_THAT(agent->Velocity(), IsNear({0, 5.5f * 0.55f, 0}));
    EXPECT_NEAR(Planar().z, 5.5f * 0.55f, 0.15f);
    EXPECT_FLOAT_EQ(agent->GetRunSpeed(), 5.5f * 0.55f);
}

TEST_F(AgentBody, AStickOfNoLengthKeepsTheFacing) {
    // Facing left first gives a yaw that a reset to 0 would visibly change.
    Drive({-1, 0}, 1);
    Drive({0, 0}, 0, 5);
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 270, 0.1f);
}

TEST_F(AgentBody, AFrozenAgentNeitherMovesNorTurns) {
    Drive({0, 1}, 1);
    agent->SetForwardSpeedMultiplier(0);
    Drive({1, 0}, 1);
    EXPECT_THAT(Planar(), IsNear(Vec3(0), 0.05f));
    EXPECT_NEAR(agent->AngRot(), 0, 0.01f);
}

TEST_F(AgentBody, APushAddsToTheRunAndDiesAwayInAFewSteps) {
    Drive({0, 1}, 1, 3);
    agent->SetPushVelocity({10, 0, 0});
    // The stick has no sideways part, so the speed in x is the push alone: more than 8 of its 10
    // is left after one step.
    Drive({0, 1}, 1, 1);
    EXPECT_GT(Planar().x, 8) << "the push rides on the run";
    // 10 / 35 s of steps take it all away.
    Drive({0, 1}, 1, 18);
    EXPECT_THAT(agent->PushVelocity(), IsNear(Vec3(0)));
    EXPECT_NEAR(Planar().x, 0, 0.05f);
}

TEST_F(AgentBody, TheLegsFollowTheSpeedFactorUpToTheRunAnimationsTopSpeed) {
    const Ref<Animator> animator = Get<Animator>("Agent");
    Drive({0, 1}, 1.2f, 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1);
    Drive({0, 1}, 0.3f, 2);
    // The curve rises from 0.45 at a factor of 0.1 to 1 at a factor of 1, which gives about 0.572
    // here.
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.45f + 0.55f * 0.2f / 0.9f, 1e-3f) << "the legs curve at 0.3";
}

TEST_F(AgentBody, ChangingStanceFiresItsTriggerOnce) {
    const Ref<Animator> animator = Get<Animator>("Agent");
    agent->Crawl(true);
    agent->Crawl(true);
    Step(20);
    EXPECT_TRUE(animator->IsInState("Crouch"));
    agent->Crawl(false);
    Step(20);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(agent->Crawling());
}

TEST_F(AgentBody, HidingTheAgentSwitchesItsRenderersOff) {
    const Ref<Renderer> skin = Get<Renderer>("Body");
    agent->SetVisible(false);
    EXPECT_FALSE(skin->IsEnabled());
    agent->SetVisible(true);
    EXPECT_TRUE(skin->IsEnabled());
}

TEST_F(AgentBody, StopHaltsTheBodyAndItsLegsAtOnce) {
    Drive({0, 1}, 1);
    agent->Stop();
    // No step lies between the call and the checks, so the halt cannot wait for the next frame.
    EXPECT_FLOAT_EQ(Speed()->Value(), 0);
    EXPECT_THAT(body->Velocity(), IsNear(Vec3(0)));
}

} // namespace
} // namespace topfloor
