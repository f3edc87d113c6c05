/*
 * Gives steady time in seconds and sleeps for what is left until a moment; one already past
 * returns at once.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <thread>

namespace topfloor {

double SystemClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepUntil(double time) {
    std::this_thread::sleep_for(std::chrono::duration<double>(time - Now()));
}

} // namespace topfloor
