#include "engine/core/FramePacer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace topfloor {
namespace {

constexpr double firstFrameSeconds = 1.0 / 60;

} // namespace

FramePacer::FramePacer(Clock& clock) : clock(clock), due(clock.Now()), lastStart(due - firstFrameSeconds) {}

float FramePacer::BeginFrame() {
    const double start = clock.Now();
    return static_cast<float>(start - std::exchange(lastStart, start));
}

void FramePacer::EndFrame() {
    // Deadlines follow one another, so oversleeping is made up for. A slow frame is not: that would be a spurt.
    const int rate = Time::TargetFrameRate();
    due = std::max(due + (rate > 0 ? 1.0 / rate : 0), clock.Now());
    clock.SleepUntil(due);
}

} // namespace topfloor
