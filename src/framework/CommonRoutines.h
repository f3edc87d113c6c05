#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Callback.h"
#include "engine/routine/Routine.h"

namespace topfloor {

/// Routines that wait and then call back, for a component to start:
///
///     StartRoutine(CommonRoutines::WaitSecs(2, {this, &Door::Close}));
///
/// A missing callback is skipped. When the component stops the routine, no callback comes.
class CommonRoutines {
public:
    /// Waits that many seconds of scaled time; no more than a millisecond calls back at once.
    static Routine WaitSecs(float secs, Callback<> onFinished);
    /// Calls `onSecondPassed` in each step that crosses a whole second, then `onFinished` once `duration` is over.
    static Routine WaitSecs(float duration, Callback<> onSecondPassed, Callback<> onFinished);
    static Routine WaitOneFrame(Callback<> onFinished);
    /// Calls back at once when `n` is not positive.
    static Routine WaitNFrames(std::int32_t n, Callback<> onFinished);
    /// Tests every frame, from the starting one: `onSuccess` once the test holds, `onFail` once more than `timeout`
    /// seconds of scaled time have been added without it.
    static Routine WaitUntil(std::function<bool()> funcToCheck, Callback<> onSuccess, Callback<> onFail, float timeout);
};

} // namespace topfloor
