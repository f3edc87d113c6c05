#include "AgentFixture.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/GameInputProvider.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
    for (const float length : {0.f, 0.02f, 0.5f, 1.f, 0.011f, 0.01f, 0.f, 0.3f}) {
        AgentFixture::Stick()->SetValue({0, length});
        Step();
    }
    EXPECT_THAT(heard, testing::ElementsAre("begin", "end", "begin"));
}

} // namespace
} // namespace topfloor
