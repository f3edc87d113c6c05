/*
 * Feeds Input with made-up SDL events and direct finger calls, then steps frames and checks which
 * keys, buttons and touches it reports. Presses, moves and releases wait until the next Step, so a
 * check reads the state of the frame just stepped. A touch goes through its phases one frame at a
 * time, whether it comes from a call, a screen finger or the left mouse button.
 */
#include <SDL2/SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class InputTest : public EngineTest {
protected:
    InputTest() { Use<Input>(); }

    // SDL marks the presses it repeats for a held key; the repeat flag lets a test send one of
    // those instead of a new press.
    static void PushKey(SDL_Keycode code, bool pressed, bool repeat = false) {
        SDL_Event event{};
        event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = code;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    }

    // x and y are window coordinates counted from the top, as SDL gives them, whereas Input
    // answers positions from the bottom.
    static void PushMouseButton(Uint8 button, bool pressed, int x, int y) {
        SDL_Event event{};
        event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    // Follows the order in which Input lists the touches, so one comparison checks both their
    // number and their state.
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(InputTest, AKeyPressedThisFrameIsDownOnceAndHeldAfter) {
    PushKey(SDLK_r, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::R));
    EXPECT_TRUE(Input::GetKey(Key::R));
    EXPECT_FALSE(Input::GetKey(Key::Space));

    PushKey(SDLK_r, true, true);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::R)) << "a key's own repeats are not new presses";
    EXPECT_TRUE(Input::GetKey(Key::R));

    PushKey(SDLK_r, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::R));
    EXPECT_FALSE(Input::GetKey(Key::R));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(Key::R));
}

TEST_F(InputTest, ATapWithinOneFrameIsStillSeenDownAndUp) {
    PushKey(SDLK_SPACE, true);
    PushKey(SDLK_SPACE, false);
    PushMouseButton(SDL_BUTTON_RIGHT, true, 0, 0);
    PushMouseButton(SDL_BUTTON_RIGHT, false, 0, 0);
    Input::PressFinger(3, {10, 10});
    Input::ReleaseFinger(3);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space) && Input::GetKeyUp(Key::Space));
    // Button 1 is the right one here, though SDL gives it the number 3.
    EXPECT_TRUE(Input::GetMouseButtonDown(1) && Input::GetMouseButtonUp(1));
    // A touch has one phase a frame, so a press and release within one frame are spread out: Began
    // now, Ended in the next, gone in the third.
    EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Began));
    Step();
    EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Ended));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ATouchGoesBeganMovedStationaryEndedAcrossFrames) {
    Input::PressFinger(0, {100, 200});
    EXPECT_EQ(Input::TouchCount(), 0) << "a finger counts from the next frame";
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
    EXPECT_FALSE(Input::GetTouch(0).fromMouse);

    Input::MoveFinger(0, {130, 160});
    Step();
    const Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_THAT(moved.position, IsNear2({130, 160}));
    // Measured from the frame before: 130 - 100 = 30 and 160 - 200 = -40.
    EXPECT_THAT(moved.deltaPosition, IsNear2({30, -40}));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));

    Input::ReleaseFinger(0);
    Step();
    // An ended touch stays listed for one frame at its last position; after that index 0 is out of
    // range and GetTouch throws.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_THAT(Input::GetTouch(0).position, IsNear2({130, 160}));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, AFingerThatMovesInTheFrameItLandsBeginsWhereItLanded) {
    // A quick flick: the drag is measured from where the finger came down, so the move shows in the next frame.
    Input::PressFinger(0, {100, 200});
    Input::MoveFinger(0, {100, 300});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_THAT(Input::GetTouch(0).position, IsNear2({100, 200}));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_THAT(Input::GetTouch(0).position, IsNear2({100, 300}));
    EXPECT_THAT(Input::GetTouch(0).deltaPosition, IsNear2({0, 100}));
    Input::ReleaseFinger(0);
    // One frame for Ended and one to clear it, so that the mouse's touch below is the only one.
    Step(2);

    // The same from the mouse, whose press and first move come in one batch of events.
    PushMouseButton(SDL_BUTTON_LEFT, true, 40, 50);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 40;
    motion.motion.y = 20;
    SDL_PushEvent(&motion);
    Step(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    const Touch mouse = Input::GetTouch(0);
    EXPECT_TRUE(mouse.fromMouse);
    EXPECT_EQ(mouse.phase, TouchPhase::Moved);
    // SDL's y falls from 50 to 20, which is 30 upwards when counted from the bottom.
    EXPECT_THAT(mouse.deltaPosition, IsNear2({0, 30}));
}

TEST_F(InputTest, QuickTapsInOnePlaceCountUp) {
    // Reads tapCount in the frame in which the finger lands. At least two frames must follow the
    // release, one for Ended and one to remove the touch, or index 0 would still be the old one in
    // the next call.
    const auto tap = [&](Vec2 at, int framesBetween) {
        Input::PressFinger(0, at);
        Step();
        const int count = Input::GetTouch(0).tapCount;
        Input::ReleaseFinger(0);
        Step(framesBetween);
        return count;
    };
    EXPECT_EQ(tap({200, 300}, 2), 1);
    EXPECT_EQ(tap({205, 300}, 2), 2);
    // A few units off still counts as the same place; the 60 frames after this tap are what ends
    // the series.
    EXPECT_EQ(tap({200, 305}, 60), 3);
    EXPECT_EQ(tap({200, 300}, 2), 1) << "after a pause the series starts again";
    EXPECT_EQ(tap({400, 800}, 2), 1) << "far away is a new series";

    // Lands where the last tap was, but being held for 60 frames breaks the series, so the tap
    // after it counts 1 again.
    Input::PressFinger(0, {400, 800});
    Step(60);
    Input::ReleaseFinger(0);
    Step();
    EXPECT_EQ(tap({400, 800}, 2), 1) << "a long hold was no tap";
}

TEST_F(InputTest, ScreenFingersTakeTheLowestFreeIdAndMultiTouchCanBeSwitchedOff) {
    // SDL gives a finger's place as a fraction of the screen, from 0 to 1, starting at the top
    // left.
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    };
    finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 901, 0.1f, 0.1f);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_THAT(Input::GetTouch(0).position, IsNear2(Screen::Size() * Vec2(0.5f, 0.75f))) << "from the bottom";

    finger(SDL_FINGERUP, 900, 0.5f, 0.25f);
    Step(2);
    finger(SDL_FINGERDOWN, 902, 0.9f, 0.9f);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The new finger takes id 0 but comes second in the list, behind the one that was already
    // down, so an id is not an index.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the lifted finger's id is free again";

    finger(SDL_FINGERUP, 901, 0, 0);
    finger(SDL_FINGERUP, 902, 0, 0);
    Step(2);
    Input::SetMultiTouchEnabled(false);
    finger(SDL_FINGERDOWN, 903, 0.5f, 0.5f);
    Step();
    finger(SDL_FINGERDOWN, 904, 0.2f, 0.2f);
    finger(SDL_FINGERMOTION, 904, 0.3f, 0.3f);
    Step();
    EXPECT_EQ(Input::TouchCount(), 1) << "a second finger is ignored";
    finger(SDL_FINGERUP, 903, 0.5f, 0.5f);
    Step(2);
    // 904 was turned away when it landed, and its later moves must not start a touch even though
    // the screen is now free.
    finger(SDL_FINGERMOTION, 904, 0.4f, 0.4f);
    finger(SDL_FINGERUP, 904, 0.4f, 0.4f);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0) << "and stays ignored until it lifts";

    // A finger that lands in the frame that the one before it lifted is not a second finger.
    finger(SDL_FINGERDOWN, 905, 0.5f, 0.5f);
    Step();
    finger(SDL_FINGERUP, 905, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 906, 0.2f, 0.2f);
    Step();
    // Two entries may share a frame with multi-touch off, as long as the first of them has ended.
    EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Ended, TouchPhase::Began));
    Step();
    EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Stationary));
}

TEST_F(InputTest, TheLeftMouseButtonStandsInForAFinger) {
    ASSERT_TRUE(Input::TouchesFromMouse());
    PushMouseButton(SDL_BUTTON_LEFT, true, 50, 60);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_THAT(Input::MousePosition(), IsNear2({50, static_cast<float>(Screen::Height() - 60)}));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 70;
    motion.motion.y = 60;
    SDL_PushEvent(&motion);
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Moved));
    EXPECT_THAT(Input::GetTouch(0).deltaPosition, IsNear2({20, 0}));

    PushMouseButton(SDL_BUTTON_LEFT, false, 70, 60);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Ended));
    EXPECT_THROW(Input::GetMouseButton(3), std::out_of_range);

    // From here on the button is still reported, but no touch is made from it.
    Input::SetTouchesFromMouse(false);
    PushMouseButton(SDL_BUTTON_LEFT, true, 50, 60);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, LosingTheDeviceCancelsWhatIsHeldAndClosingQuits) {
    Input::PressFinger(0, {10, 10});
    PushKey(SDLK_a, true);
    Step();
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
    Step();
    EXPECT_FALSE(Application::HasFocus());
    // Canceled and not Ended, which tells a touch that was broken off from a finger that lifted.
    // The key counts as released although no key-up event came.
    EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Canceled));
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);

    // The event struct is reused with a new type. Both events stay in the queue until the step,
    // which is why IsQuitting is still false before it.
    event.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    EXPECT_FALSE(Application::IsQuitting());
    Step();
    EXPECT_TRUE(Application::HasFocus());
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(InputTest, TheWindowTellsTheGameOfFocusAndSize) {
    const Window& window = Services::Install<Window>(Window::Options{.size = {48, 80}, .visible = false});
    Step();
    EXPECT_EQ(Screen::Size(), Vec2(48, 80));
    // A focus event counts only if it carries the installed window's id, so the id is a parameter
    // here.
    const auto push = [&](SDL_WindowEventID id, std::uint32_t windowId) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        event.window.windowID = windowId;
        SDL_PushEvent(&event);
    };
    push(SDL_WINDOWEVENT_FOCUS_LOST, window.Id() + 1);
    Step();
    EXPECT_TRUE(Application::HasFocus()) << "another window's events are not ours";
    push(SDL_WINDOWEVENT_FOCUS_LOST, window.Id());
    Step();
    EXPECT_FALSE(Application::HasFocus());
    push(SDL_WINDOWEVENT_FOCUS_GAINED, window.Id());
    Step();
    EXPECT_TRUE(Application::HasFocus());
}

} // namespace
} // namespace topfloor
