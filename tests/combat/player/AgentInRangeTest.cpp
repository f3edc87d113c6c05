/*
 * Starts the whole game on the shooting range and plays it through finger input alone, so that the
 * stick, the steering, the body and the attacker are checked working together. The fixture brings
 * the game up and plays a frame before it asks for the player. Both tests then press a finger,
 * drag it in small steps and play on, and judge the agent by where it went and what it shot.
 */
#include <cstdlib>

#include "ai/EnemyCollection.h"
#include "app/Game.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scenes.h"
#include "flow/levels/GameConnector.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// The game as it opens, on the shooting range, played by a finger. With TOPFLOOR_PICTURE_DIR set it is drawn, and
/// leaves pictures there.
class AgentInRange : public EngineTest {
protected:
    static constexpr glm::ivec2 size{540, 960};

    AgentInRange() {
        // Drawn only when pictures are asked for, which takes several times as long.
        if (std::getenv("TOPFLOOR_PICTURE_DIR"))
            Services::Install<Window>(Window::Options{.size = size, .visible = false});
        // The window, when there is one, is installed before the game starts, and the player is
        // looked up after a frame has been played.
        EXPECT_TRUE(StartGameAt("levels/range"));
        Step();
        agent = GameConnector::Player();
    }

    void Picture(const std::string& name) const {
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"); directory && Services::Find<Window>()) {
            SavePng(std::string(directory) + "/" + name + ".png", size, Use<Window>().ReadPixels());
        }
    }

    Ref<Character> agent;
};

TEST_F(AgentInRange, AFingerDraggedUpTheScreenRunsTheAgentUpTheFloorAndTheStickShowsIt) {
    const Vec3 start = agent->GetTransform().Position();
    Input::PressFinger(0, {270, 250});
    Step();
    // Ten moves of 12 pixels make 120 in all, about 0.22 of the 540 pixel width.
    for (int i = 1; i <= 10; ++i) {
        Input::MoveFinger(0, {270, 250 + 12.f * i});
        Step();
    }
    Play(0.8f);
    Picture("agent-running");
    const Vec3 moved = agent->GetTransform().Position() - start;
    EXPECT_GT(moved.z, 2.5f) << "up the screen is up the floor";
    // The nearest guard's pull may bend the run a little toward it.
    EXPECT_LT(std::abs(moved.x), 0.35f * moved.z) << moved.x << " across";
    const Ref<FloatingJoystick> joystick = Joystick::instance.As<FloatingJoystick>();
    ASSERT_TRUE(joystick);
    EXPECT_TRUE(joystick->Appeared());

    Input::ReleaseFinger(0);
    Play(0.5f);
    // The place is noted half a second after the lift, so slowing down is allowed and drifting on
    // afterwards is not.
    const Vec3 stopped = agent->GetTransform().Position();
    Play(0.5f);
    EXPECT_THAT(agent->GetTransform().Position(), IsNear(stopped, 0.05f)) << "it stops when the finger lifts";
    EXPECT_FALSE(GameConnector::PlayerStats()->Dead());
}

TEST_F(AgentInRange, RunningPastTheTargetsTheAgentShootsThemAndKeepsItsBodyTogether) {
    ASSERT_TRUE(GameConnector::PlayerAttacker()->Weapon()) << "the outfit's weapon is in the hands";
    const int targets = EnemyCollection::instance->GetEnemiesLeft();
    Input::PressFinger(0, {270, 250});
    Step();
    for (int i = 1; i <= 10; ++i) {
        Input::MoveFinger(0, {270 + 3.f * i, 250 + 12.f * i});
        Step();
    }
    const Ref<Transform> chest = agent->GetObject().FindChild("Hips/Spine/Chest")->GetTransform();
    float worstDrift = 0;
    // Three seconds are sampled every quarter second and the worst is kept, since a look at the
    // end alone could miss a brief slip. Height is left out, so crouching does not count.
    for (int i = 0; i < 12; ++i) {
        Play(0.25f);
        const Vec3 offset = chest->Position() - agent->GetTransform().Position();
        worstDrift = std::max(worstDrift, Length(Vec2(offset.x, offset.z)));
    }
    Picture("agent-shooting");
    EXPECT_LE(EnemyCollection::instance->GetEnemiesLeft(), targets - 2);
    EXPECT_LT(worstDrift, 0.3f) << "aiming bends the chest, it never tears it from the body";
}

} // namespace
} // namespace topfloor
