/*
 * Drives InputHelper::GetTouches with mouse events pushed into SDL's queue and with fingers
 * pressed through Input, checking the touches it answers with. Events take effect at the next
 * Step, so each test pushes, steps and then asks. GetTouches remembers the position from its last
 * call, which makes the number of calls part of what is tested.
 */
#include <SDL2/SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "framework/DLog.h"
#include "framework/InputHelper.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

class Touches : public EngineTest {
protected:
    Touches() { Use<Input>(); }

    // SDL_Event is a union, and motion and button events lay out their coordinates differently, so
    // the member filled in must match the type. SDL copies the event into its queue, so the local
    // one may go out of scope.
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    /// A point on the screen, from the bottom left, as the mouse at window pixel (x, y) gives it.
    static Vec2 FromWindow(int x, int y) { return {float(x), float(Screen::Height() - y)}; }
};

TEST_F(Touches, TheMouseMakesOneTouchThroughItsPress) {
    // The answer must be the same whether or not Input itself turns the mouse into touches; with
    // both sources counted there would be two touches instead of one.
    for (const bool mouseFingers : {true, false}) {
        Input::SetTouchesFromMouse(mouseFingers);
        PushMouse(SDL_MOUSEBUTTONDOWN, 50, 60);
        Step();
        std::vector<Touch> touches = InputHelper::GetTouches();
        ASSERT_EQ(touches.size(), 1u);
        EXPECT_EQ(touches[0].phase, TouchPhase::Began);
        EXPECT_EQ(touches[0].fingerId, 0);
        EXPECT_THAT(touches[0].position, IsNear2(FromWindow(50, 60)));
        EXPECT_THAT(touches[0].deltaPosition, IsNear2({0, 0}));

        Step();
        touches = InputHelper::GetTouches();
        ASSERT_EQ(touches.size(), 1u);
        EXPECT_EQ(touches[0].phase, TouchPhase::Moved) << "held still";

        PushMouse(SDL_MOUSEMOTION, 70, 60);
        Step();
        EXPECT_THAT(InputHelper::GetTouches()[0].deltaPosition, IsNear2({20, 0}));
        // Asking moves the reference point: the first call saw 50 to 70, the second starts from
        // 70. Code that needs the delta twice in a frame has to keep the first answer.
        EXPECT_THAT(InputHelper::GetTouches()[0].deltaPosition, IsNear2({0, 0})) << "measured from the last call";

        PushMouse(SDL_MOUSEBUTTONUP, 80, 50);
        Step();
        touches = InputHelper::GetTouches();
        ASSERT_EQ(touches.size(), 1u);
        EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
        // From (70, 60) to (80, 50) in the window is 10 right and, as window y grows downwards, 10
        // up on the screen.
        EXPECT_THAT(touches[0].deltaPosition, IsNear2({10, 10}));

        // Ended lasts one frame. The list is empty again before the loop starts its second pass.
        Step();
        EXPECT_TRUE(InputHelper::GetTouches().empty());
    }
}

TEST_F(Touches, AQuickDragWithTheMouseIsMeasuredFromWhereItsButtonWentDown) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 50, 60);
    // Press and drag arrive in the same frame. Began still reports the press point, and the 60 -
    // 20 = 40 pixels of drag appear as the next frame's delta, so no movement is lost.
    PushMouse(SDL_MOUSEMOTION, 50, 20);
    Step();
    EXPECT_THAT(InputHelper::GetTouches()[0].position, IsNear2(FromWindow(50, 60)));
    Step();
    const Touch held = InputHelper::GetTouches()[0];
    EXPECT_EQ(held.phase, TouchPhase::Moved);
    EXPECT_THAT(held.position, IsNear2(FromWindow(50, 20)));
    EXPECT_THAT(held.deltaPosition, IsNear2({0, 40}));

    // Let go and pressed again elsewhere within one frame: the new press begins where it went down.
    PushMouse(SDL_MOUSEBUTTONUP, 50, 20);
    PushMouse(SDL_MOUSEBUTTONDOWN, 90, 80);
    PushMouse(SDL_MOUSEMOTION, 90, 40);
    Step();
    const Touch again = InputHelper::GetTouches()[0];
    EXPECT_EQ(again.phase, TouchPhase::Began);
    EXPECT_THAT(again.position, IsNear2(FromWindow(90, 80)));
}

TEST_F(Touches, RealTouchesAreNeverMixedWithTheMouse) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 50, 60);
    // The finger wins while the mouse button is also down. Its position is already in screen
    // coordinates and needs no flip.
    Input::PressFinger(3, {200, 300});
    Step();
    // Counting the taps for the log changes nothing in the answer.
    DLog::currentLevel = DLog::Level::UltraVerbose;
    EXPECT_EQ(InputHelper::GetTouches().size(), 1u);
    // The level is static and would otherwise stay raised for whatever runs next.
    DLog::currentLevel = DLog::Level::Normal;
    Step();
    const std::vector<Touch> touches = InputHelper::GetTouches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 3);
    EXPECT_THAT(touches[0].position, IsNear2({200, 300}));

    Input::ReleaseFinger(3);
    // Two steps carry the finger past its release and out of the list. The mouse button was never
    // let go, so its touch takes over.
    Step();
    Step();
    ASSERT_EQ(InputHelper::GetTouches().size(), 1u);
    EXPECT_EQ(InputHelper::GetTouches()[0].fingerId, 0) << "the mouse, once the finger has gone";
}

} // namespace
} // namespace topfloor
