#include "app/Register.h"
#include "app/WakeOrder.h"
#include "combat/player/Character.h"
#include "engine/scene/Lifecycle.h"
#include "engine/storage/Prefs.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/ElevatorStart.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelStart.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Counts the starts of play that it hears, having subscribed as it started.
struct StartListener : Behaviour {
    void Start() override {
        LevelStart::instance->EventGameStart += {this, [this] { ++heard; }};
    }
    int heard = 0;
};

/// The level's managers listed before the agent and the camera, as a level's template may well list them: the
/// game's wake order, not the hierarchy, has to bring them up in time.
constexpr std::string_view level = R"(
- {name: Start, LevelStart: {}}
- {name: Listener, StartListener: {}}
- name: Rig
  CameraController2: {armTransform: Rig/Arm, cameraObj: Rig/Arm/Camera}
  children:
    - {name: Arm, turn: [55, 0, 0], children: [{name: Camera, Camera: {}}]}
- {name: Connector, GameConnector: {}}
- {name: Agent, at: [1, 0, 2], Rigidbody: {}, CapsuleCollider: {}, Character: {}}
- {name: Timers, SingletonTimer: {}}
)";

class LevelStarting : public EngineTest {
protected:
    LevelStarting() {
        RegisterGame(Use<ClassRegistry>());
        Register<StartListener>();
        Use<Lifecycle>().SetWakeOrder(GameWakeOrder());
    }
};

TEST_F(LevelStarting, PlayBeginsWithTheAgentsControlsOnAndIsAnnouncedOnce) {
    LoadScene(std::string(level));
    Step();
    EXPECT_EQ(GameConnector::Player(), Get<Character>("Agent").Get());
    EXPECT_TRUE(LevelStart::instance->GameStarted());
    EXPECT_TRUE(Get<Character>("Agent")->IsEnabled()) << "the body switched itself off before the start switched it on";
    EXPECT_EQ(Get<StartListener>("Listener")->heard, 1);
    EXPECT_EQ(Get<CameraController2>("Rig")->target, Get("Agent").Get()) << "the camera found the agent";
    Play(1);
    EXPECT_EQ(Get<StartListener>("Listener")->heard, 1);
}

TEST_F(LevelStarting, ALostLevelLeftPendingIsClearedAtTheNextStart) {
    Prefs::SetInt(LevelStart::runnerKey, 1);
    LoadScene(std::string(level));
    Step();
    EXPECT_EQ(Prefs::GetInt(LevelStart::runnerKey, -1), 0);
}

TEST_F(LevelStarting, TheStartElevatorRaisesTheAgentAndHoldsItsControlsForAWhile) {
    LoadScene(std::string(level) + R"(
- name: Lift
  at: [4, 0, 1]
  ElevatorStart: {cabine: Lift/Cabin, startDepth: 3, arrivalTime: 1, controlsAllowedDelay: 1.5}
  children: [{name: Cabin}]
- {name: Transitions, PlayerTransitionsHandler: {character: Agent}}
)");
    Step();
    // The handler sits apart from the agent here, so the cabin moves its own object; the agent's controls are held.
    const Ref<Character> agent = Get<Character>("Agent");
    Step();
    EXPECT_FALSE(agent->IsEnabled()) << "held while the cabin arrives";
    EXPECT_LT(Get("Cabin")->Position().y, 0);
    Play(1.1f / 1.1f);
    EXPECT_NEAR(Get("Cabin")->Position().y, 0, 1e-3f);
    EXPECT_FALSE(agent->IsEnabled());
    Play(0.6f);
    EXPECT_TRUE(agent->IsEnabled()) << "given back once the delay has passed";
}

} // namespace
} // namespace topfloor
