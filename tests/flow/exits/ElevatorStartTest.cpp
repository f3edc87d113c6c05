#include "combat/player/Character.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Time.h"
#include "flow/levels/GameConnector.h"
#include "support/EngineTest.h"
#include "support/SoundsHeard.h"

namespace topfloor {
namespace {

/// A bare floor of the tutorial's contract whose start is the real start elevator, opened as the game opens a level.
class StartElevator : public EngineTest {
protected:
    StartElevator() {
        Services::Install<Speakers>(Speakers::Output::Memory);
        Write("levels/lift.yaml", R"(
- name: Floor
  FloorPlan:
    cellSize: 0.6
    legend: {"#": Wall, "~": Nothing, ".": {make: Floor}}
    plan: |
      ###########
      #.........#
      #.........#
      #.........#
      #.........#
      ####...####
      ~~~~~~~~~~~
      ~~~~~~~~~~~
      ~~~~~~~~~~~
      ~~~~~~~~~~~
- {template: level/level, overrides: {Agent: {at: [0, 0, 0]}}}
- {template: level/elevator_start, at: [3.3, 0, 1.3]}
)");
        Write("assets/campaign.yaml", R"(
tutorial: {LevelPack: {levelsQueue: [{scene: levels/lift}]}}
flow: {LevelsFlow: {tutorLocationPack: {levels: [campaign/tutorial]}}}
)");
    }

    /// Plays, listening, until that much of the level's own time has passed since it loaded.
    void WatchUntil(float levelTime) {
        while (Time::SinceSceneLoad() < levelTime) {
            Step();
            heard.Listen(frameTime);
        }
    }

    SoundsHeard heard;
};

TEST_F(StartElevator, TheAgentRisesInTheCabinAndGetsItsControlsBackAfterTheHold) {
    ASSERT_TRUE(StartGameAt("levels/lift"));
    Step();
    const Ref<Character> agent = GameConnector::Player();
    const Vec3 placed = agent->GetTransform().Position();
    EXPECT_NEAR(placed.x, 3.3f, 1e-3f) << "put in the cabin";
    EXPECT_NEAR(placed.z, 1.3f, 1e-3f);
    EXPECT_LT(placed.y, -3.5f) << "below, with the cabin";
    EXPECT_FALSE(agent->IsEnabled()) << "held from the first frame";
    const float doorStart = Get("DoorL")->Position().x;

    // Play runs a little faster than real time: these are the level's seconds.
    WatchUntil(0.75f);
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_In), 0);
    WatchUntil(0.85f);
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_In), 1) << "the arrival sounds 0.8 s in";

    WatchUntil(1.35f);
    EXPECT_NEAR(agent->GetTransform().Position().y, 0, 0.01f) << "arrived with the cabin, after 1.3 s";
    EXPECT_NEAR(Get("Cabin")->Position().y, 0, 1e-3f);
    EXPECT_FALSE(agent->IsEnabled());

    WatchUntil(1.65f);
    EXPECT_TRUE(agent->IsEnabled()) << "the hold ends 1.6 s after the first frame";
    WatchUntil(3);
    EXPECT_NEAR(Get("DoorL")->Position().x, doorStart - 0.58f, 1e-3f) << "seen from inside, the left leaf goes to -x";
    EXPECT_NEAR(agent->GetTransform().Position().y, 0, 0.01f) << "standing on the cabin's floor";
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_In), 1);
}

} // namespace
} // namespace topfloor
