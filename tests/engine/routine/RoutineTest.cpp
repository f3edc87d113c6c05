/*
 * Checks when routines resume, how they wait for each other and what ends them. The actor's
 * routines append the current frame number to a list, and each test starts some, steps the engine
 * and compares the list with the frames expected.
 */
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Actor : Behaviour {
    void Mark() { frames.push_back(Time::Frame()); }

    Routine WaitInEveryWay() {
        Mark();
        co_await NextFrame();
        Mark();
        co_await Seconds(0.24f);
        Mark();
        co_await Seconds(0);
        Mark();
        co_await Until([] { return true; });
        co_await Until([] { return Time::Frame() == 10; });
        Mark();
        co_await EndOfFrame();
        co_await EndOfFrame();
        Mark();
    }
    Routine MarkFor(int count) {
        for (; count > 0; --count) {
            co_await NextFrame();
            Mark();
        }
    }
    Routine Delegate() {
        Routine inner = MarkFor(2);
        co_await inner;
        frames.push_back(-1);
        // Waits for a routine started on its own, where the wait above takes the inner routine
        // directly. Negative entries mark the points where each wait returned, since frame numbers
        // are not negative.
        co_await StartRoutine(MarkFor(1));
        frames.push_back(-2);
    }
    Routine Stumble() {
        co_await NextFrame();
        throw std::runtime_error("stumbled");
    }
    Routine StumbleWithin() {
        Routine inner = Stumble();
        co_await inner;
        Mark();
    }

    std::vector<int> frames;
};

class Waiting : public EngineTest {
protected:
    Ref<Actor> actor = Spawn<Actor>();
};

TEST_F(Waiting, EachKindOfWaitEndsInItsFrame) {
    Time::SetScale(0.5f);
    actor->StartRoutine(actor->WaitInEveryWay());
    Step(20, 0.1f);
    // The first mark comes at once, in frame 0. At half scale a step of 0.1 adds 0.05 seconds, so
    // 0.24 seconds need five steps, from frame 1 to 6. Waiting zero seconds still costs a frame,
    // and the second EndOfFrame falls in frame 11.
    EXPECT_THAT(actor->frames, ElementsAre(0, 1, 6, 7, 10, 11));
}

TEST_F(Waiting, ARoutineCanWaitForAnother) {
    actor->StartRoutine(actor->Delegate());
    Step(6);
    EXPECT_THAT(actor->frames, ElementsAre(1, 2, -1, 3, -2));
}

TEST_F(Waiting, RoutinesOutlastDisablingButNotDeactivation) {
    const RoutineHandle handle = actor->StartRoutine(actor->MarkFor(9));
    // Stopped before its first wait ends, so it adds no mark.
    actor->StartRoutine(actor->MarkFor(9)).Stop();
    actor->SetEnabled(false);
    Step();
    actor->GetObject().SetActive(false);
    EXPECT_FALSE(actor->StartRoutine(actor->WaitInEveryWay()).IsRunning());
    actor->GetObject().SetActive(true);
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
    // The one mark is from the step taken while disabled. Activating the object again does not
    // revive the routine.
    EXPECT_THAT(actor->frames, ElementsAre(1));
}

TEST_F(Waiting, AnExceptionEndsItsRoutineAndTheOneWaitingForIt) {
    actor->StartRoutine(actor->StumbleWithin());
    actor->StartRoutine(actor->MarkFor(2));
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stumbled (in untitled:/Spawned, Actor)")));
    // Both marks come from the second routine; the one that waited for the failure never reaches
    // its own.
    EXPECT_THAT(actor->frames, ElementsAre(1, 2));
}

} // namespace
} // namespace topfloor
