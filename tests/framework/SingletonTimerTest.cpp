/*
 * Checks when timer records fire, who owns them and how the service reuses the slots of its list,
 * then how a singleton slot changes hands and which log calls write anything. Records are added
 * through static calls and land in the service that is current; each frame passes them its time
 * step, and a fired record runs its callback. Records are shared pointers, so a test can still
 * inspect one whose slot has gone to another. Most tests step in sixteenths of a second and count
 * calls on a small component.
 */
#include "framework/DLog.h"
#include "framework/Register.h"
#include "framework/SingletonTimer.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using Timer = SingletonTimer::Timer;
using testing::ElementsAre;

// Serves both as the bound object of a callback and as the owner that the service derives from it.
struct Counter : Behaviour {
    void Count() { ++count; }
    int count = 0;
};

// Adds nothing of its own, so the tests see the behaviour of the base class alone.
struct Manager : SingletonMono<Manager> {};

class Timers : public EngineTest {
protected:
    // A step of 1/16 s adds up without rounding.
    static constexpr float step = 0.0625f;

    // Spawned before any test body runs, since the static AddTimer calls put their records into
    // it.
    Ref<SingletonTimer> service = Spawn<SingletonTimer>();
    Ref<Counter> counter = Spawn<Counter>();
};

TEST_F(Timers, FiresOnlyOnceStrictlyPastItsPeriod) {
    const auto timer = SingletonTimer::AddTimer(1, {counter, &Counter::Count});
    // Sixteen steps make exactly 1, which is not greater than the period; the seventeenth makes
    // 1.0625 and fires.
    Step(16, step);
    EXPECT_EQ(counter->count, 0) << "exactly one second has not yet passed the period";
    Step(1, step);
    EXPECT_EQ(counter->count, 1);
    EXPECT_TRUE(timer->finished);
    EXPECT_EQ(timer->owner, counter.Get());
    Step(20, step);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(Timers, StepsOfARecordHeldDirectly) {
    struct Case {
        float time;
        bool loop;
        std::vector<float> deltas;
        int fired;
        float timerAfter;
    };
    // With a period of 1, two halves leave the timer standing at 1 without firing; a third makes
    // 1.5, fires and sets it back to 0. A period of 0 likewise needs a step greater than zero.
    const Case cases[] = {
        {1, false, {0.5f, 0.5f}, 0, 1},
        {1, false, {0.5f, 0.5f, 0.5f}, 1, 0},
        {0, false, {0}, 0, 0},
        {0, false, {0.01f}, 1, 0},
        // A long frame fires a looping timer once, and drops the overshoot.
        {0.1f, true, {1}, 1, 0},
    };
    for (const Case& c : cases) {
        counter->count = 0;
        const auto timer = service->_AddTimer(c.time, {counter, &Counter::Count}, c.loop);
        // Updated directly instead of through frames, so that a case can use any step, even zero.
        for (float delta : c.deltas) timer->Update(delta);
        EXPECT_EQ(counter->count, c.fired) << "period " << c.time << " after " << c.deltas.size() << " steps";
        EXPECT_FLOAT_EQ(timer->timer, c.timerAfter);
        // A looping record is never marked finished by firing; a one-shot record is.
        EXPECT_EQ(timer->finished, c.fired > 0 && !c.loop);
        timer->enabled = false;
    }
}

TEST_F(Timers, AFiredRecordIsFinishedBeforeItsCallbackAndLendsItsSlot) {
    // Declared ahead of the callback, which captures them by reference and reads first only once
    // it has been assigned.
    std::shared_ptr<Timer> first;
    std::shared_ptr<Timer> second;
    int secondFired = 0;
    first = SingletonTimer::AddTimer(0, {counter, [&] {
                                             // The mark is set before the callback runs, and that
                                             // is what lets an AddTimer inside it take over this
                                             // very slot.
                                             EXPECT_TRUE(first->finished);
                                             second = SingletonTimer::AddTimer(0, {counter, [&] { ++secondFired; }});
                                         }});
    Step(1, step);
    ASSERT_EQ(service->Timers().size(), 1u);
    EXPECT_EQ(service->Timers()[0], second);
    EXPECT_EQ(secondFired, 0) << "a record put into an earlier slot waits for the next frame";
    EXPECT_FALSE(SingletonTimer::FindTimer(first));
    // Reset clears the state but does not put the record back into the list, so no frame updates
    // it any more.
    first->Reset();
    Step(1, step);
    EXPECT_EQ(secondFired, 1);
    Step(3, step);
    EXPECT_EQ(secondFired, 1) << "the old record was reset but holds no slot";
}

TEST_F(Timers, ARecordAppendedDuringTheStepRunsInTheSameFrame) {
    int inner = 0;
    SingletonTimer::AddTimer(0, {counter, [&] {
                                     // Takes the firing record's slot, so that the next one must be appended.
                                     SingletonTimer::AddTimer(100, {counter, [] {}});
                                     SingletonTimer::AddTimer(0.01f, {counter, [&] { ++inner; }});
                                 }});
    // The outer record fires in slot 0, which the long timer takes; the short one goes to the end,
    // where the same walk still reaches it. Its first step of 0.0625 is already past 0.01.
    Step(1, step);
    EXPECT_EQ(inner, 1);
}

TEST_F(Timers, SilencedRecordsKeepTheirSlots) {
    const auto silenced = SingletonTimer::AddTimer(0, {counter, &Counter::Count});
    // Disabled is not finished: the slot is not offered for reuse, so the next timer makes the
    // list grow to two.
    silenced->enabled = false;
    Step(5, step);
    SingletonTimer::AddTimer(0, {counter, [] {}});
    EXPECT_EQ(counter->count, 0);
    EXPECT_EQ(service->Timers().size(), 2u);
    EXPECT_TRUE(SingletonTimer::FindTimer(silenced));
}

TEST_F(Timers, FinishingAnOwnersTimersLeavesThemEnabledAndSilent) {
    const Ref<Counter> other = Spawn<Counter>();
    const auto mine = SingletonTimer::AddTimer(0.1f, {counter, &Counter::Count});
    const auto theirs = SingletonTimer::AddTimer(0.1f, {other, &Counter::Count});
    SingletonTimer::FinishMyTimers(counter);
    // A null owner must match none of these records; the other owner's timer still fires below.
    SingletonTimer::FinishMyTimers(nullptr);
    Step(4, step);
    EXPECT_EQ(counter->count, 0);
    EXPECT_EQ(other->count, 1);
    EXPECT_TRUE(mine->enabled);
    EXPECT_TRUE(mine->finished);

    // No timer was added in between, so the finished record has kept its place and can run again.
    mine->Reset();
    Step(4, step);
    EXPECT_EQ(counter->count, 1) << "reset while it still held its slot";
}

TEST_F(Timers, OwnerComesFromTheArgumentOrTheBoundComponent) {
    const Ref<Counter> other = Spawn<Counter>();
    // An owner passed explicitly wins over the component that the callback is bound to.
    EXPECT_EQ(SingletonTimer::AddTimer(1, {counter, &Counter::Count}, false, 0, other)->owner, other.Get());
    const auto bound = SingletonTimer::AddTimer(1, {counter, &Counter::Count});
    EXPECT_EQ(bound->owner, counter.Get());
    EXPECT_NE(bound->ownerName.find("Counter"), std::string::npos) << bound->ownerName;

    int freeCalls = 0;
    static int* calls = &freeCalls;
    // Bound to nothing, the record has no owner; when its time comes it is marked finished
    // although the call is skipped.
    const auto free = SingletonTimer::AddTimer(0, [] { ++*calls; });
    EXPECT_FALSE(free->owner.IsSet());
    Step(2, step);
    EXPECT_EQ(freeCalls, 0) << "a callback bound to no object never fires";
    EXPECT_TRUE(free->finished);
}

TEST_F(Timers, ADestroyedOwnerIsStillCalled) {
    SingletonTimer::AddTimer(0.1f, {counter, &Counter::Count});
    // Destroying an owner does not cancel its timers. An owner that must not be called any more
    // has to end them itself, for instance through FinishMyTimers.
    Destroy(counter);
    Step(4, step);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(Timers, AnUnscaledServiceIgnoresTheTimeScale) {
    RegisterFramework(Use<ClassRegistry>());
    // This service is enabled after the fixture's, so it takes the singleton slot and receives the
    // timer added below.
    LoadScene(R"(
        - name: Timers
          SingletonTimer: {unscaled: true}
    )");
    const Ref<Counter> listener = Spawn<Counter>();
    // At scale zero scaled time stands still, so a call can come only from unscaled time.
    Time::SetScale(0);
    SingletonTimer::AddTimer(0.1f, {listener, &Counter::Count});
    Step(4, step);
    EXPECT_EQ(listener->count, 1);
}

class Singletons : public EngineTest {};

TEST_F(Singletons, TheLastEnabledObjectHoldsTheSlot) {
    const Ref<Manager> first = Spawn<Manager>();
    EXPECT_EQ(Manager::instance, first.Get());
    const Ref<Manager> second = Spawn<Manager>();
    EXPECT_EQ(Manager::instance, second.Get());
    // Disabling does not give up the slot. Switching the first object off and on again below
    // claims it anew, since it is enabling that takes it.
    second->SetEnabled(false);
    EXPECT_EQ(Manager::instance, second.Get());
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(Manager::instance, first.Get());
    Destroy(first);
    Step();
    // The reference tests false because its object is dead, yet IsSet tells it apart from one that
    // was never assigned.
    EXPECT_FALSE(Manager::instance) << "a destroyed singleton is not alive";
    EXPECT_TRUE(Manager::instance.IsSet());
}

class Logging : public EngineTest {};

TEST_F(Logging, OnlyWatchWrites) {
    std::vector<std::string> lines;
    // Kept in a variable because the same listener must be handed over for removal; it captures
    // the local list and must not outlive it.
    Callback<const LogEntry&> listener(unbound, [&](const LogEntry& entry) { lines.push_back(entry.message); });
    Log::EventEntry += listener;
    DLog::Log("quiet", DLog::Level::Critical, nullptr, "POOL (CR)");
    DLog::Log(3, nullptr);
    DLog::Log("quiet", DLog::Level::Verbose, nullptr);
    DLog::Log("quiet", DLog::Level::Verbose, "TIMER (CR)");
    DLog::Error("quiet", DLog::Level::Critical, nullptr, "");
    DLog::Error("quiet", nullptr);
    DLog::Error(2.5f, DLog::Level::Normal, "Corbel");
    // Watch alone produces an entry: the value, a line break, and a command text that carries the
    // name. The calls above stay silent even at the Critical level.
    DLog::Watch(7, "hp");
    Log::EventEntry -= listener;
    EXPECT_THAT(lines, ElementsAre("7\nCPAPI:{\"cmd\":\"Watch\" \"name\":\"hp\"}"));
    EXPECT_EQ(DLog::currentLevel, DLog::Level::Normal);
}

} // namespace
} // namespace topfloor
