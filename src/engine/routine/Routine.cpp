/*
 * Decides when a suspended routine goes on. A co_await calls one of the Begin overloads, which
 * notes the wait in the promise; Advance later checks that note and resumes the coroutine once the
 * wait is over. A routine that waits for another drives it from its own Advance, so only the
 * outermost needs an entry in Routines.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"
#include "engine/routine/Routines.h"

namespace topfloor {

bool RoutineHandle::IsRunning() const {
    return Use<Routines>().IsRunning(*this);
}

void RoutineHandle::Stop() const {
    Use<Routines>().Stop(*this);
}

bool Routine::Promise::Begin(NextFrame) {
    waiting = {.firstFrame = Time::Frame() + 1};
    return true;
}

bool Routine::Promise::Begin(EndOfFrame) {
    // Awaited during the Update of frame 7, this gives 7; awaited while frame 7 is being ended, it
    // gives 8.
    waiting = {.endOfFrame = true, .firstFrame = Use<Routines>().NextFrameToEnd()};
    return true;
}

bool Routine::Promise::Begin(Seconds wait) {
    waiting = {.firstFrame = Time::Frame() + 1, .time = Time::Precise() + wait.seconds};
    return true;
}

bool Routine::Promise::Begin(RoutineHandle& other) {
    return Begin([](void* handle) { return !static_cast<RoutineHandle*>(handle)->IsRunning(); }, &other);
}

bool Routine::Promise::Begin(Routine& inner) {
    waiting = {.inner = &inner};
    inner.Resume();
    // An inner routine that ended in its first step leaves nothing to wait for, so the outer one
    // goes on without suspending.
    return !inner.IsDone();
}

bool Routine::Promise::Begin(bool (*test)(void*), void* subject) {
    waiting = {.test = test, .subject = subject};
    return !test(subject);
}

void Routine::Advance(bool endOfFrame) {
    if (IsDone()) return;
    const Promise::Waiting& waiting = frame.promise().waiting;
    if (waiting.inner) {
        waiting.inner->Advance(endOfFrame);
        // The inner step may have stopped the whole chain, in which case the outer routine must
        // not go on.
        if (!waiting.inner->IsDone() || Use<Routines>().IsCurrentStopped()) return;
    } else {
        if (waiting.endOfFrame != endOfFrame || Time::Frame() < waiting.firstFrame) return;
        if (Time::Precise() < waiting.time || (waiting.test && !waiting.test(waiting.subject))) return;
    }
    Resume();
}

void Routine::Resume() {
    if (IsDone()) return;
    frame.resume();
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

} // namespace topfloor
