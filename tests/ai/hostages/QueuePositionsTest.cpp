#include "ai/hostages/QueuePositionsCalculator.h"
#include "app/Register.h"
#include "combat/player/Character.h"
#include "flow/levels/GameConnector.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A queue of idle spacing 2 and running spacing 6 whose speed factor the test sets; it records an agent-less origin
/// unless a point is fed through `Walk`.
class Queue : public EngineTest {
protected:
    Queue() {
        RegisterGame(Use<ClassRegistry>());
        LoadScene("- {name: Queue, QueuePositionsCalculator: {runQueueInterval: 6, idleQueueInterval: 2}}");
        queue = Get<QueuePositionsCalculator>("Queue");
    }

    /// Records `steps` physics steps at the speed factor.
    void Record(float speed, int steps) {
        queue->playerSpeedK.constantValue = speed;
        for (int i = 0; i < steps; ++i) queue->UpdatePosition(Time::fixedDelta);
    }

    Ref<QueuePositionsCalculator> queue;
};

TEST_F(Queue, TheRecordingPeriodFollowsTheSpeedFactor) {
    const std::vector<std::pair<float, int>> cases = {{1, 1},     {0.34f, 1}, {0.33f, 2}, {0.25f, 2}, {0.2f, 3},
                                                      {0.11f, 3}, {0.1f, 5},  {0.01f, 5}, {0, 0},     {-1, 0}};
    for (const auto& [speed, period] : cases) {
        EXPECT_EQ(QueuePositionsCalculator::GetPeriodFromSpeed(speed), period) << "speed " << speed;
    }
}

TEST_F(Queue, StandingStillRecordsNothingAndKeepsTheIdleSpacing) {
    Record(0, 50);
    EXPECT_EQ(queue->CurrentInterval(), 2);
    EXPECT_FALSE(queue->HasQueuePosition(0));
    EXPECT_THAT(queue->GetQueuePosition(3), IsNear(Vec3(0)));
}

TEST_F(Queue, TheSpacingEasesToRunningOverTenSecondsCappedBySpeedAndSnapsBackOnStopping) {
    Record(1, 600);
    EXPECT_NEAR(queue->IntervalLerpPercentage(), 1, 1e-4f);
    EXPECT_EQ(queue->CurrentInterval(), 6);
    Record(0, 1);
    EXPECT_EQ(queue->CurrentInterval(), 2) << "stopping snaps back at once";
    Record(0.5f, 1000);
    EXPECT_NEAR(queue->IntervalLerpPercentage(), 0.5f, 1e-4f) << "never beyond the speed factor";
    EXPECT_EQ(queue->CurrentInterval(), 4);
}

TEST_F(Queue, AnIndexHasAPlaceOnceTheLargerSpacingTimesItsPlaceHasBeenRecorded) {
    Record(1, 18);
    EXPECT_FALSE(queue->HasQueuePosition(2)) << "6 x 3 points recorded is not yet more";
    EXPECT_TRUE(queue->HasQueuePosition(1));
    Record(1, 1);
    EXPECT_TRUE(queue->HasQueuePosition(2));
}

TEST_F(Queue, HostagesWalkOlderPointsOfTheAgentsPathAndASlowAgentsPointsBlendByHalves) {
    LoadScene(R"(
- {name: Queue, QueuePositionsCalculator: {runQueueInterval: 6, idleQueueInterval: 2}}
- {name: Connector, GameConnector: {}}
- {template: player/agent, name: Agent}
)");
    Step();
    queue = Get<QueuePositionsCalculator>("Queue");
    Transform& agent = GameConnector::Player()->GetTransform();
    // At full speed every step records; the agent moves one unit along x per step.
    for (int i = 1; i <= 20; ++i) {
        agent.SetPosition({static_cast<float>(i), 0, 0});
        Record(1, 1);
    }
    const int interval = queue->CurrentInterval();
    EXPECT_NEAR(queue->GetQueuePosition(0).x, 20 - interval, 1e-4f);
    EXPECT_NEAR(queue->GetQueuePosition(1).x, 20 - 2 * interval, 1e-4f) << "each place one spacing further back";

    // At 0.25 a point is recorded every second step (this one records 40), and between records the place sits half
    // way to the older point.
    agent.SetPosition({40, 0, 0});
    Record(0.25f, 1);
    const int k = queue->CurrentInterval();
    ASSERT_GE(k, 1);
    // Entry 0 is 40 now, entry j >= 1 the point recorded j - 1 steps before it: 21 - j.
    EXPECT_NEAR(queue->GetQueuePosition(0).x, ((21 - k) + (20 - k)) / 2.0f, 1e-3f);
    Record(0.25f, 1);
    EXPECT_NEAR(queue->GetQueuePosition(0).x, 21 - k, 1e-3f) << "on a recording step it reads the point itself";
}

} // namespace
} // namespace topfloor
