/*
 * Coroutines that count time or frames, or poll a condition, and then call back. Each one suspends
 * through co_await, and its parameters are taken by value so that they live on in the coroutine
 * while it waits.
 */
#include "framework/CommonRoutines.h"

#include <cmath>

#include "engine/core/Time.h"

namespace topfloor {

Routine CommonRoutines::WaitSecs(float secs, Callback<> onFinished) {
    if (secs > 0.001f) co_await Seconds(secs);
    onFinished();
}

Routine CommonRoutines::WaitSecs(float duration, Callback<> onSecondPassed, Callback<> onFinished) {
    for (float t = 0;;) {
        if (t >= duration) break;
        // Read once, so that the crossing test and the sum use the same step: from 0.5 a step of
        // 2.7 reaches 3.2 and makes one call.
        const float dt = Time::Delta();
        // One call a step at most, however many seconds it spans.
        if (std::trunc(t + dt) > std::trunc(t)) onSecondPassed();
        t += dt;
        co_await NextFrame();
    }
    onFinished();
}

Routine CommonRoutines::WaitOneFrame(Callback<> onFinished) {
    co_await NextFrame();
    onFinished();
}

Routine CommonRoutines::WaitNFrames(std::int32_t n, Callback<> onFinished) {
    for (std::int32_t i = 0; i < n; ++i) co_await NextFrame();
    onFinished();
}

Routine CommonRoutines::WaitUntil(std::function<bool()> funcToCheck, Callback<> onSuccess, Callback<> onFail,
                                  float timeout) {
    for (float t = 0;;) {
        // Tested before the clock advances, so success wins over a timeout in the same frame.
        if (funcToCheck()) {
            onSuccess();
            co_return;
        }
        t += Time::Delta();
        if (t > timeout) {
            onFail();
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace topfloor
