/*
 * Puts the real agent among caged hostages and checks how they are freed, follow and die. Freeing
 * depends on distance and then on a delay, so the tests place the agent or the hostages and play
 * time forward. Following depends on the path the agent has walked, so Walk drives the stick and
 * the speed variable together, frame by frame. The queue reads that same variable for its spacing.
 */
#include "ai/GuardFixture.h"
#include "ai/hostages/HostageAI.h"
#include "ai/hostages/QueuePositionsCalculator.h"
#include "combat/Damageable.h"
#include "flow/props/CageBreaker.h"

namespace topfloor {
namespace {

/// The real agent with the level's services, the hostage queue, and caged hostages of the real template.
class Hostages : public GuardFixture {
protected:
    // Puts a queue in front of the given objects. Its speed factor is bound to the variable
    // player/speed, so what Walk sets also steers how the queue records and spaces its places.
    void LoadHostages(const std::string& hostages) {
        LoadGuards(R"({name: Queue, QueuePositionsCalculator: {runQueueInterval: 10, idleQueueInterval: 5,
                        playerSpeedK: {useMode: useVariable, variable: player/speed}}},)" +
                   hostages);
    }

    /// Holds the stick that way, at full speed, for that long.
    void Walk(Vec2 stick, float seconds) {
        // Rounding keeps a quotient that lands just under a whole number from losing a frame: at
        // 60 frames a second, 1.5 s is 90 steps.
        for (int i = 0; i < RoundToInt(seconds / frameTime); ++i) {
            Stick()->SetValue(stick);
            // The stick's length serves as the speed: {-1, 0} gives 1, and {0, 0} gives 0, at
            // which the queue stops recording and snaps back to its idle spacing.
            Speed()->SetValue(Length(stick));
            Step();
        }
    }

    static Ref<HostageAI> Hostage(std::string_view name) { return Get<HostageAI>(name); }
};

TEST_F(Hostages, TheAgentComingCloseFreesAHostageWhichFollowsOnlyAfterItsDelay) {
    LoadHostages(R"({template: hostages/hostage, name: Anna, at: [0, 0, 4], turn: 180})");
    const Ref<HostageAI> anna = Hostage("Anna");
    int taken = 0;
    // Counts the calls instead of setting a flag, so that a second freeing would show at the end.
    anna->EventTake += {anna, [&](IUnit&) { ++taken; }};
    EXPECT_EQ(anna->State(), HostageAI::HostageState::Locked);
    EXPECT_EQ(anna->Role(), UnitRole::None) << "enemies leave a caged hostage alone";
    Play(1);
    EXPECT_EQ(anna->State(), HostageAI::HostageState::Locked) << "the agent is 4 away";

    // The hostage stands at z = 4, so this leaves the agent 0.01 farther from it than the radius.
    agent->GetTransform().SetPosition({0, 0.02f, 4 - anna->freeRadius - 0.01f});
    Play(0.1f);
    EXPECT_EQ(anna->State(), HostageAI::HostageState::Locked) << "just outside the radius";
    agent->GetTransform().SetPosition({0, 0.02f, 3});
    // This stops 0.2 s short of the delay and the next Play ends 0.2 s past it, so the two checks
    // bracket the moment of freeing.
    Play(anna->freeDelay - 0.2f);
    EXPECT_EQ(taken, 0) << "it follows only after its delay";
    EXPECT_EQ(anna->Role(), UnitRole::None);
    Play(0.4f);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(anna->State(), HostageAI::HostageState::Free);
    EXPECT_EQ(anna->Role(), UnitRole::Hostage);
    Play(2);
    EXPECT_EQ(taken, 1) << "staying close does not free it again";
}

TEST_F(Hostages, FreedHostagesFollowTheAgentInSingleFileRoundACorner) {
    LoadHostages(R"({template: hostages/hostage, name: Anna, at: [0, 0, 1.2]},
                    {template: hostages/hostage, name: Ben, at: [1.2, 0, 0.6]})");
    const Ref<HostageAI> anna = Hostage("Anna");
    const Ref<HostageAI> ben = Hostage("Ben");
    Play(2);
    ASSERT_EQ(anna->State(), HostageAI::HostageState::Free);
    ASSERT_EQ(ben->State(), HostageAI::HostageState::Free);
    // The order is set by hand: index 0 takes the place nearest the agent and index 1 the one a
    // spacing further back, which the distance checks below rely on.
    anna->SetIndex(0);
    ben->SetIndex(1);

    // Up along z, then round the corner along -x.
    Walk({0, 1}, 1);
    Walk({-1, 0}, 1);
    const Vec3 me = agent->GetTransform().Position();
    const Vec3 first = anna->Position();
    const Vec3 second = ben->Position();
    EXPECT_LT(first.x, -1) << "the first has come round the corner";
    EXPECT_LT(Distance(first, me), Distance(second, me)) << "the second walks behind the first";
    EXPECT_GT(Distance(first, second), 0.4f) << "they keep their distance";
    EXPECT_LT(Distance(second, me), 4) << "and keep up";
    // A hostage heading straight for the agent instead of along its path would cut the corner and
    // lag behind in z.
    EXPECT_NEAR(first.z, me.z, 0.5f) << "on the agent's own line";

    Walk({0, 0}, 1.5f);
    EXPECT_LT(Distance(anna->Position(), agent->GetTransform().Position()), 2) << "they close up when it stops";
}

TEST_F(Hostages, AHostageShotDeadStopsAndTellsTheGame) {
    LoadHostages(R"({template: hostages/hostage, name: Anna, at: [0, 0, 1]})");
    const Ref<HostageAI> anna = Hostage("Anna");
    Play(1.5f);
    int deaths = 0;
    anna->EventDeath() += {anna, [&](IUnit&) { ++deaths; }};
    anna->GetHit(5, {0, 0, 1});
    Step();
    EXPECT_TRUE(anna->Died());
    EXPECT_EQ(deaths, 1);
    // Stopping is checked through the disabled component, not through the hostage's position.
    EXPECT_FALSE(anna->IsEnabled());
}

} // namespace
} // namespace topfloor
