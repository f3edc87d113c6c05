/*
 * Checks a cooldown that counts down through the shared SingletonTimer, and the waiting routines
 * that call back after some seconds, after some frames or once a test holds. Both parts advance
 * time by hand with Step and use a holder object as owner, which logs each callback with the frame
 * it came in. The cooldown tests also look into the service's timer list, to see when a record is
 * reused and when a new one is added.
 */
#include "framework/CommonRoutines.h"
#include "framework/Cooldown.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

struct Holder : Behaviour {
    Cooldown cooldown{this};
    std::vector<std::string> calls;
    // Makes a callback owned by this holder. The frame is read when the callback runs, so an entry
    // such as "two@7" tells when the wait ended, not when it was requested.
    Callback<> Note(std::string what) {
        return {this, [this, what] { calls.push_back(what + "@" + std::to_string(Time::Frame())); }};
    }
};

class Cooldowns : public EngineTest {
protected:
    // One sixteenth of a second is exact in binary, so sums carry no rounding error and four steps
    // make exactly 0.25. The checks that sit right on a limit depend on this.
    static constexpr float step = 0.0625f;

    Ref<SingletonTimer> service = Spawn<SingletonTimer>();
    Ref<Holder> holder = Spawn<Holder>();
    Cooldown& cooldown = holder->cooldown;
};

TEST_F(Cooldowns, BecomesReadyOnlyStrictlyAfterItsLength) {
    cooldown.time = 0.25f;
    // A cooldown that has not been set yet is ready, with full readiness.
    EXPECT_TRUE(cooldown.Ready());
    EXPECT_EQ(cooldown.GetReadiness(), 1);
    cooldown.Set();
    EXPECT_FALSE(cooldown.Ready());
    EXPECT_TRUE(cooldown.IsSet());
    Step(2, step);
    EXPECT_FLOAT_EQ(cooldown.GetReadiness(), 0.5f);
    // Now exactly 0.25 has passed. Reaching the length is not enough; it takes one more step to go
    // beyond it.
    Step(2, step);
    EXPECT_FALSE(cooldown.Ready());
    Step(1, step);
    EXPECT_TRUE(cooldown.Ready());
    EXPECT_FALSE(cooldown.IsSet());
}

TEST_F(Cooldowns, ALengthOfZeroWaitsForAFrameWithTime) {
    // The length is left at its default of zero. A frame without time leaves the elapsed time at
    // zero, which is not yet past the length.
    cooldown.Set();
    EXPECT_FALSE(cooldown.IsSet()) << "a zero length is not a countdown to show";
    Step(1, 0);
    EXPECT_FALSE(cooldown.Ready());
    Step(1, step);
    EXPECT_TRUE(cooldown.Ready());
}

TEST_F(Cooldowns, SettingAgainRestartsFromZero) {
    cooldown.time = 0.25f;
    cooldown.Set();
    Step(3, step);
    cooldown.Set();
    // Four steps after the restart make exactly 0.25. Had the three earlier steps counted as well,
    // the cooldown would be ready by now.
    Step(4, step);
    EXPECT_FALSE(cooldown.Ready());
    Step(1, step);
    EXPECT_TRUE(cooldown.Ready());
    EXPECT_EQ(service->Timers().size(), 1u);
}

TEST_F(Cooldowns, SetAfterTheOwnersTimersWereFinished) {
    cooldown.time = 0.25f;
    cooldown.Set();
    // Finishing the owner's timers ends the countdown without making the cooldown ready, so even
    // ten more steps change nothing until it is set again.
    SingletonTimer::FinishMyTimers(holder);
    Step(10, step);
    EXPECT_FALSE(cooldown.Ready());

    // The record still holds its slot, so it is armed again.
    cooldown.Set();
    Step(5, step);
    EXPECT_TRUE(cooldown.Ready());
    EXPECT_EQ(service->Timers().size(), 1u);

    // Once the slot is taken, a new record is armed.
    cooldown.Set();
    SingletonTimer::FinishMyTimers(holder);
    // Takes over the slot just freed, so the next Set must not arm that record; the list grows to
    // two.
    SingletonTimer::AddTimer(100, holder->Note("other"));
    cooldown.Set();
    Step(5, step);
    EXPECT_TRUE(cooldown.Ready());
    EXPECT_EQ(service->Timers().size(), 2u);
}

TEST_F(Cooldowns, CancelLeavesItNotReadyUntilTheNextSetRunsOut) {
    cooldown.time = 0.1f;
    cooldown.Cancel();
    EXPECT_FALSE(cooldown.Ready());
    // Readiness is 1 since no countdown is running, yet Ready is false: after a cancel the two do
    // not agree.
    EXPECT_EQ(cooldown.GetReadiness(), 1);
    Step(5, step);
    EXPECT_FALSE(cooldown.Ready());

    cooldown.Set();
    cooldown.Cancel();
    Step(5, step);
    EXPECT_FALSE(cooldown.Ready());
    EXPECT_TRUE(service->Timers()[0]->finished) << "the cancelled countdown gave up its slot";
    cooldown.Set();
    // Two steps make 0.125, the first multiple of the step past 0.1.
    Step(2, step);
    EXPECT_TRUE(cooldown.Ready());
}

TEST_F(Cooldowns, StopPausesWhereItStood) {
    cooldown.time = 0.25f;
    cooldown.Set();
    Step(2, step);
    cooldown.Stop();
    EXPECT_FALSE(cooldown.IsSet());
    // The ten steps during the pause do not count. Readiness stays at 0.5, and the remaining 0.125
    // takes two steps to reach the limit and a third to pass it.
    Step(10, step);
    EXPECT_FLOAT_EQ(cooldown.GetReadiness(), 0.5f);
    cooldown.Unstop();
    Step(2, step);
    EXPECT_FALSE(cooldown.Ready());
    Step(1, step);
    EXPECT_TRUE(cooldown.Ready());
}

TEST_F(Cooldowns, OneWithoutAnOwnerStillRunsOut) {
    // With false as its last argument the cooldown starts out not ready and already counting,
    // without a call to Set.
    Cooldown loose(0.1f, nullptr, false);
    EXPECT_FALSE(loose.Ready());
    Step(2, step);
    EXPECT_TRUE(loose.Ready());
}

TEST_F(Cooldowns, ALatchThatIsGoneIsNotCalledAndGivesBackItsSlot) {
    { Cooldown loose(0.1f, nullptr, false); }
    // Three steps make 0.1875, past the length of 0.1, so the timer comes due after its cooldown
    // has been destroyed.
    Step(3, step);
    EXPECT_TRUE(service->Timers()[0]->enabled == false);
    // A shooter that comes and goes must not leave a dead slot behind each time.
    { Cooldown again(0.1f, nullptr, false); }
    EXPECT_EQ(service->Timers().size(), 1u);
}

class Waits : public EngineTest {
protected:
    static constexpr float step = 0.0625f;
    Ref<Holder> holder = Spawn<Holder>();
    std::vector<std::string>& calls = holder->calls;
};

TEST_F(Waits, SecondsAndFrames) {
    Step();
    const int start = Time::Frame();
    const auto at = [start](const char* what, int frames) { return what + ("@" + std::to_string(start + frames)); };
    // A wait as short as 0.001 s ends within the starting call, while 0.01 s lasts until the next
    // frame.
    holder->StartRoutine(CommonRoutines::WaitSecs(0.001f, holder->Note("instant")));
    holder->StartRoutine(CommonRoutines::WaitSecs(0.01f, holder->Note("short")));
    holder->StartRoutine(CommonRoutines::WaitNFrames(0, holder->Note("none")));
    // Zero or fewer frames means no wait at all: the callback runs while the routine is being
    // started.
    holder->StartRoutine(CommonRoutines::WaitNFrames(-3, holder->Note("negative")));
    holder->StartRoutine(CommonRoutines::WaitNFrames(2, holder->Note("two")));
    holder->StartRoutine(CommonRoutines::WaitOneFrame(holder->Note("one")));
    // An empty callback is allowed; the wait simply ends and logs nothing.
    holder->StartRoutine(CommonRoutines::WaitSecs(0.01f, nullptr));
    Step(3);
    EXPECT_THAT(calls, ElementsAre(at("instant", 0), at("none", 0), at("negative", 0), at("short", 1), at("one", 1),
                                   at("two", 2)));
}

TEST_F(Waits, SecondsWithATickEachWholeSecond) {
    Step(1, step);
    const int start = Time::Frame();
    holder->StartRoutine(CommonRoutines::WaitSecs(3, holder->Note("tick"), holder->Note("done")));
    Step(60, step);
    std::vector<std::string> expected;
    // The steps that begin 1/16 s short of a whole second cross it; the one that begins at 3 s finishes.
    for (int frames : {15, 31, 47}) expected.push_back("tick@" + std::to_string(start + frames));
    expected.push_back("done@" + std::to_string(start + 48));
    EXPECT_EQ(calls, expected);

    calls.clear();
    // A length of zero finishes inside StartRoutine, with no tick and no step needed.
    holder->StartRoutine(CommonRoutines::WaitSecs(0, holder->Note("tick"), holder->Note("done")));
    EXPECT_THAT(calls, ElementsAre("done@" + std::to_string(Time::Frame())));
}

TEST_F(Waits, UntilATestHoldsOrTimeRunsOut) {
    Step(1, step);
    const int start = Time::Frame();
    holder->StartRoutine(CommonRoutines::WaitUntil([] { return true; }, holder->Note("yes"), holder->Note("no"), 2));
    holder->StartRoutine(CommonRoutines::WaitUntil([] { return false; }, holder->Note("yes"), holder->Note("no"), 2));
    Step(40, step);
    // The 33rd addition of 1/16 s is the first past the timeout; the first was made in the starting frame.
    EXPECT_THAT(calls, ElementsAre("yes@" + std::to_string(start), "no@" + std::to_string(start + 32)));
}

TEST_F(Waits, AStoppedWaitCallsNothing) {
    Step(1, step);
    holder->StartRoutine(CommonRoutines::WaitSecs(0.5f, holder->Note("done")));
    holder->StopAllRoutines();
    Step(5, step);
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace topfloor
