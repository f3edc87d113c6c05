/*
 * Checks the way from a finger to the agent in two parts. StickWidget covers the joystick on the
 * canvas, how it appears, follows the touch and hides, together with the input provider that
 * reports when the shared stick starts and stops. Steering covers the controls that turn a drag
 * into a stick direction and a speed factor, bent by the camera's yaw and an enemy's pull. Both
 * fixtures set the screen size before loading, as the tests count in pixels of that screen.
 */
#include "AgentFixture.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/GameInputProvider.h"
#include "combat/player/PlayerControls2.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/camera/CameraController2.h"

namespace topfloor {
namespace {

/// The stick widget on a screen canvas of 540 x 960, beside the agent.
class StickWidget : public AgentFixture {
protected:
    StickWidget() {
        Screen::SetSize(540, 960);
        Use<EventSystem>();
        LoadAgent(R"(, {name: Screen, layer: UI, RectTransform: {}, Canvas: {},
                        children: [{template: ui/joystick}]})");
        joystick = Get<FloatingJoystick>("Joystick");
        joystick->EventAppear += {unbound, [this] { ++appeared; }};
    }

    Vec2 Centre(std::string_view name) const { return Vec2(Get<RectTransform>(name)->Position()); }
    float Alpha(std::string_view name) const { return Get<Image>(name)->Alpha(); }

    Ref<FloatingJoystick> joystick;
    int appeared = 0;
};

TEST_F(StickWidget, JumpsUnderTheFirstTouchAndShowsTheDrag) {
    const Vec2 rest = Centre("Background");
    Input::PressFinger(0, {300, 400});
    Step();
    EXPECT_EQ(appeared, 1);
    EXPECT_THAT(Centre("Background"), IsNear2({300, 400}, 1));
    Play(0.3f);
    EXPECT_NEAR(Alpha("Background"), 0.5f, 1e-3f);

    // The ring is 300 canvas units across, half as many pixels on this screen: 75 pixels of radius.
    Input::MoveFinger(0, {330, 400});
    Step(2);
    EXPECT_NEAR(joystick->Horizontal(), 0.4f, 0.02f);
    // A drag of 200 pixels is cut to the ring's 75, so the handle stops at 400 + 75 = 475.
    Input::MoveFinger(0, {300, 600});
    Step(2);
    EXPECT_THAT(joystick->Direction(), IsNear2({0, 1}, 0.01f)) << "held to the ring";
    EXPECT_THAT(Centre("Handle"), IsNear2({300, 475}, 1));

    Input::ReleaseFinger(0);
    Step();
    EXPECT_THAT(Centre("Background"), IsNear2(rest, 1));
    EXPECT_THAT(joystick->Direction(), IsNear2({0, 0}));
    Input::PressFinger(0, {100, 100});
    Step();
    EXPECT_EQ(appeared, 1) << "only the first touch announces itself";
}

TEST_F(StickWidget, TouchedWhileNotAllowedToAppearItStaysHiddenUntilChecked) {
    // The touch still counts as the first appearance, but the stick stays clear; the check then
    // shows it while the finger is still down and turns automatic appearing back on.
    joystick->SetAutoAppear(false);
    Input::PressFinger(0, {300, 400});
    Step();
    Play(0.3f);
    EXPECT_EQ(appeared, 1);
    EXPECT_FLOAT_EQ(Alpha("Background"), 0);
    joystick->CheckAppearance();
    Play(0.3f);
    EXPECT_NEAR(Alpha("Background"), 0.5f, 1e-3f);
    EXPECT_TRUE(joystick->AutoAppear());
}

TEST_F(StickWidget, ABlockedStickIgnoresTouches) {
    joystick->blockInput = true;
    const Vec2 rest = Centre("Background");
    Input::PressFinger(0, {300, 400});
    Step();
    EXPECT_EQ(appeared, 0);
    EXPECT_THAT(Centre("Background"), IsNear2(rest, 1));
}

TEST_F(StickWidget, HidingFadesTheStickAndThenSwitchesItOff) {
    joystick->Appear(true);
    Play(0.3f);
    joystick->Appear(false);
    Play(0.3f);
    EXPECT_FALSE(joystick->GetObject().IsActiveSelf());
}

TEST_F(StickWidget, TheInputProviderTellsWhenMovementStartsAndStops) {
    const Ref<GameInputProvider> provider = GameInputProvider::Instance();
    ASSERT_TRUE(provider);
    std::vector<std::string> heard;
    provider->EventInputMoveBegin += {unbound, [&] { heard.push_back("begin"); }};
    provider->EventInputMoveEnd += {unbound, [&] { heard.push_back("end"); }};
    // Movement begins above a length of 0.01: 0.02 begins it, 0.5, 1 and 0.011 go on without a new
    // event, 0.01 ends it, the 0 after that is silent and 0.3 begins it again.
    for (const float length : {0.f, 0.02f, 0.5f, 1.f, 0.011f, 0.01f, 0.f, 0.3f}) {
        AgentFixture::Stick()->SetValue({0, length});
        Step();
    }
    EXPECT_THAT(heard, testing::ElementsAre("begin", "end", "begin"));
}

} // namespace
} // namespace topfloor

namespace topfloor {
namespace {

/// The agent on a level that has started, steered by a finger on a screen of 540 x 960, with dead radius 0.05 and
/// full speed at 0.25 of the screen's width.
class Steering : public AgentFixture {
protected:
    Steering() {
        Screen::SetSize(540, 960);
        LoadAgent(R"(, {name: Flow, GameConnector: {}, LevelStart: {}},
                       {name: Rig, CameraController2: {armTransform: Arm, cameraObj: MainCamera},
                        children: [{name: Arm, children: [{name: MainCamera, Camera: {}}]}]})",
                  ", PlayerControls2: {minRad: 0.05, maxRad: 0.25}");
        controls = Get<PlayerControls2>("Agent");
        // A further frame for the game start to reach the controls and switch them on.
        Step();
    }

    /// Puts a finger down in the lower middle, and drags it by `drag` screen widths.
    void Drag(Vec2 drag) {
        // The press gets a step of its own, so the move that follows counts as a drag. Later calls
        // keep the finger down and measure from the same start, so drags replace each other and do
        // not add up.
        if (!down) Input::PressFinger(0, start);
        if (!down) Step();
        down = true;
        // Both axes are scaled by the width, so 0.2 is 108 pixels either way.
        Input::MoveFinger(0, start + drag * 540.f);
        Step();
    }

    Ref<PlayerControls2> controls;
    Vec2 start{270, 300};
    bool down = false;
};

TEST_F(Steering, TheDragSetsTheSpeedFactorPastTheDeadRadius) {
    ASSERT_TRUE(controls->IsEnabled()) << "the game start switches steering on";
    struct Case {
        float drag, speed;
        bool moving;
    };
    // Past the dead radius the factor is (drag - 0.05) / (0.25 - 0.05): 0.15 gives 0.5, and 0.5 is
    // capped at 1. The order matters: the last drag of 0.02 is inside the dead radius, but the
    // agent is already moving, so it keeps its direction and a speed of 0.1.
    for (const Case& c :
         {Case{0.04f, 0, false}, Case{0.15f, 0.5f, true}, Case{0.5f, 1, true}, Case{0.02f, 0.1f, true}}) {
        Drag({0, c.drag});
        EXPECT_NEAR(Speed()->Value(), c.speed, 1e-3f) << c.drag;
        EXPECT_THAT(controls->TargetStick(), IsNear2(c.moving ? Vec2(0, 1) : Vec2(0), 1e-3f)) << c.drag;
    }
}

TEST_F(Steering, ADragUpTheScreenRunsTheAgentForwardUntilTheFingerLifts) {
    Drag({0.1f, 0.2f});
    Play(0.5f);
    const Vec3 runningAt = agent->GetTransform().Position();
    EXPECT_GT(runningAt.z, 0.5f);
    EXPECT_GT(runningAt.x, 0.2f);
    EXPECT_NEAR(runningAt.x * 2, runningAt.z, 0.2f) << "along the drag";
    EXPECT_NEAR(Length(Stick()->Value()), 1, 0.01f) << "the stick has eased to the drag";

    Input::ReleaseFinger(0);
    Step();
    EXPECT_FLOAT_EQ(Speed()->Value(), 0) << "the speed drops at once";
    EXPECT_GT(Length(Stick()->Value()), 0.5f) << "while the stick eases back";
    Play(0.5f);
    EXPECT_LT(Length(Stick()->Value()), 0.01f);
    EXPECT_NEAR(agent->GetTransform().Position().z, runningAt.z, 0.2f);
}

TEST_F(Steering, TheDragIsTurnedByTheCamerasYaw) {
    Get<CameraController2>("Rig")->angX = 90;
    Drag({0, 0.2f});
    EXPECT_THAT(controls->TargetStick(), IsNear2({1, 0}, 1e-3f)) << "up the screen is the camera's forward";
}

TEST_F(Steering, TheEnemysPullBendsADragButMakesNone) {
    // The attacker writes the pull itself, so it is switched off to keep the value set here.
    Get<AttackerModule>("Agent")->SetEnabled(false);
    LoadAsset<Vector2Variable>("player/magnetic")->SetValue({0.3f, 0});
    Drag({0, 0.01f});
    EXPECT_THAT(controls->TargetStick(), IsNear2({0, 0})) << "a drag inside the dead radius";
    LoadAsset<Vector2Variable>("player/magnetic")->SetValue({0.3f, 0});
    Drag({0, 0.2f});
    // The pull is added to the drag's direction at length one, not to its 0.2, and the sum is
    // brought back to length one: about (0.29, 0.96).
    EXPECT_THAT(controls->TargetStick(), IsNear2(Normalized(Vec2(0.3f, 1)), 1e-3f));
}

} // namespace
} // namespace topfloor
