/*
 * Starts the game on a small floor between the real start elevator and the real exit, and plays
 * the agent's arrival and departure. The constructor writes the level and its campaign, and each
 * test then opens them with StartGameAt. The arrival is checked against the level's own clock; the
 * departures drag a finger on the screen, so input, walking and the exit's doors work together.
 * Time must first pass the start's hold, or the agent has no controls to answer the finger.
 */
#include "combat/player/Character.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Text.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameConnector.h"
#include "support/EngineTest.h"
#include "support/SoundsHeard.h"

namespace topfloor {
namespace {

/// A bare floor of the tutorial's contract between the real start elevator and the real exit, opened as the game opens
/// a level.
class Elevators : public EngineTest {
protected:
    // The files are written here and read when a test starts the game. Eleven cells of 0.6 make
    // the plan 6.6 wide, so x = 3.3 sets both elevators on the middle of the three-cell gaps in
    // its walls. The four rows of Nothing at each end leave 2.4 free of floor for each elevator.
    Elevators() {
        Services::Install<Speakers>(Speakers::Output::Memory);
        Write("levels/lift.yaml", R"(
- name: Floor
  FloorPlan:
    cellSize: 0.6
    legend: {"#": Wall, "~": Nothing, ".": {make: Floor}}
    plan: |
      ~~~~~~~~~~~
      ~~~~~~~~~~~
      ~~~~~~~~~~~
      ~~~~~~~~~~~
      ####...####
      #.........#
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
- {template: level/elevator_end, at: [3.3, 0, 7.9]}
)");
        Write("assets/campaign.yaml", R"(
tutorial: {LevelPack: {levelsQueue: [{scene: levels/lift}, {scene: levels/lift}]}}
flow: {LevelsFlow: {tutorLocationPack: {levels: [campaign/tutorial]}}}
)");
    }

    /// Plays, listening, until that much of the level's own time has passed since it loaded.
    void WatchUntil(float levelTime) {
        // The time is a point on the level's clock and not a length: WatchUntil(0.85) after
        // WatchUntil(0.75) plays about 0.1 s, and a time already past plays nothing.
        while (Time::SinceSceneLoad() < levelTime) {
            Step();
            heard.Listen(frameTime);
        }
    }

    SoundsHeard heard;
};

TEST_F(Elevators, TheAgentRisesInTheCabinAndGetsItsControlsBackAfterTheHold) {
    ASSERT_TRUE(StartGameAt("levels/lift"));
    Step();
    const Ref<Character> agent = GameConnector::Player();
    const Vec3 placed = agent->GetTransform().Position();
    // The level sets the agent at the origin, so finding it at 3.3 and 1.3 shows that the start
    // elevator has moved it.
    EXPECT_NEAR(placed.x, 3.3f, 1e-3f) << "put in the cabin";
    EXPECT_NEAR(placed.z, 1.3f, 1e-3f);
    EXPECT_LT(placed.y, -3.5f) << "below, with the cabin";
    EXPECT_FALSE(agent->IsEnabled()) << "held from the first frame";
    // Read while the doors are still shut, as the base for the slide of 0.58 checked at the end.
    const float doorStart = Get("DoorL")->Position().x;

    // Play runs a little faster than real time: these are the level's seconds.
    WatchUntil(0.75f);
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_In), 0);
    WatchUntil(0.85f);
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_In), 1) << "the arrival sounds 0.8 s in";

    WatchUntil(1.35f);
    EXPECT_NEAR(agent->GetTransform().Position().y, 0, 0.01f) << "arrived with the cabin, after 1.3 s";
    EXPECT_NEAR(Get("Cabin")->Position().y, 0, 1e-3f);
    // Arriving at 1.3 s does not free the agent: the hold lasts until 1.6 s, and the checks at
    // 1.35 s and 1.65 s stand on either side of it.
    EXPECT_FALSE(agent->IsEnabled());

    WatchUntil(1.65f);
    EXPECT_TRUE(agent->IsEnabled()) << "the hold ends 1.6 s after the first frame";
    WatchUntil(3);
    EXPECT_NEAR(Get("DoorL")->Position().x, doorStart - 0.58f, 1e-3f) << "seen from inside, the left leaf goes to -x";
    EXPECT_NEAR(agent->GetTransform().Position().y, 0, 0.01f) << "standing on the cabin's floor";
    // Still one after 3 s, so the arrival sound has not been repeated by the doors or the end of
    // the hold.
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_In), 1);
}

TEST_F(Elevators, TheAgentDraggedIntoTheExitIsWalkedInAndRidesUpWithTheCabin) {
    // Fixes the screen the finger's positions refer to: x = 270 is the middle of a width of 540.
    Screen::SetSize(540, 960);
    ASSERT_TRUE(StartGameAt("levels/lift"));
    // The start's hold ends at 1.6 s, so by now the agent answers the controls.
    WatchUntil(2);
    const Ref<LevelEndNode> exit = LevelEndNode::instance;
    float rose = -1;
    exit->eventRise += {exit, [&rose] { rose = Time::SinceSceneLoad(); }};

    // Up the screen is along +z, out of the cabin and across the floor to the exit's doors.
    Use<Input>().PressFinger(0, {270, 300});
    // Gives the press a frame of its own, so that the move from 300 to 460 is a drag of 160
    // straight up from the pressed spot.
    Step();
    Use<Input>().MoveFinger(0, {270, 460});
    const bool entered = PlayUntil([&exit] { return exit->Gone(); }, 4);
    // Lifted before the assertion, which leaves the test at once if the exit was not reached.
    Use<Input>().ReleaseFinger(0);
    ASSERT_TRUE(entered);
    const Ref<Character> agent = GameConnector::Player();
    EXPECT_TRUE(agent->GetTransform().IsChildOf(exit->GetTransform())) << "in the exit's cabin, not the start's";

    // `rose` is -1 until the rise event sets it to a level time, which is never negative.
    ASSERT_TRUE(PlayUntil([&rose] { return rose >= 0; }, 6));
    // Just a height passed on the way up is awaited; the checks below on place and facing hold at
    // any height of the ride.
    ASSERT_TRUE(PlayUntil([&agent] { return agent->GetTransform().Position().y > 2; }, 2)) << "carried up";
    EXPECT_NEAR(agent->GetTransform().Position().x, 3.3f, 0.05f) << "in the middle of the cabin";
    EXPECT_NEAR(agent->GetTransform().Position().z, 7.9f, 0.05f);
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 180, 0.5f) << "facing back out";
    EXPECT_FALSE(agent->IsEnabled()) << "play has ended";
}

TEST_F(Elevators, AClosedExitStopsTheAgentAtItsDoorsAndSaysWhyEveryFiveSeconds) {
    Screen::SetSize(540, 960);
    ASSERT_TRUE(StartGameAt("levels/lift"));
    WatchUntil(2);
    const Ref<LevelEndNode> exit = LevelEndNode::instance;
    exit->Activate(false, "FIND THE HOSTAGES!");
    // Counts the texts now in the scene that show this message. Asking for exactly 1 also shows
    // that repeated messages don't pile up.
    const auto messages = [] {
        int shown = 0;
        for (const Ref<Text>& text : FindComponents<Text>()) shown += text->GetText() == "FIND THE HOSTAGES!";
        return shown;
    };

    Use<Input>().PressFinger(0, {270, 300});
    Step();
    Use<Input>().MoveFinger(0, {270, 460});
    ASSERT_TRUE(PlayUntil([&messages] { return messages() == 1; }, 4)) << "told on the heads-up display";
    // Four seconds fall between the end of the first message at 3 s and the second at 5 s. The
    // finger stays down, so the agent keeps pressing towards the doors and the next message is due
    // within the 2 s that follow.
    Play(4);
    EXPECT_EQ(messages(), 0) << "the first has gone after 3 s, and the next waits for 5";
    ASSERT_TRUE(PlayUntil([&messages] { return messages() == 1; }, 2)) << "and comes while the agent stays";
    Use<Input>().ReleaseFinger(0);
    EXPECT_FALSE(exit->Gone());
    // The exit's middle is at z = 7.9, so the agent must have stopped short of 6.7.
    EXPECT_LT(GameConnector::Player()->GetTransform().Position().z, 7.9f - 1.2f) << "held outside the closed doors";
}

} // namespace
} // namespace topfloor
