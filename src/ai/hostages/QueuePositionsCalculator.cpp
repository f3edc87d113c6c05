/*
 * Keeps a history of the player's positions, newest first, and reads a follower's target from it
 * at a depth that grows with the queue index. FixedUpdate drives UpdatePosition, which records a
 * point when the speed calls for one and then recomputes the spacing that GetQueuePosition
 * multiplies by the place. While the player stands still nothing is recorded, so the trail keeps
 * its shape and just the spacing changes. Callers can ask HasQueuePosition first, since the buffer
 * starts out filled with zero vectors.
 */
#include "ai/hostages/QueuePositionsCalculator.h"

#include <algorithm>

#include "combat/player/Character.h"
#include "engine/core/Time.h"
#include "flow/levels/GameConnector.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

/// The recording periods by speed factor: fast movement is sampled every step, a slow walk more sparsely.
constexpr float everyStepAbove = 0.33f;
constexpr float everySecondAbove = 0.2f;
constexpr float everyThirdAbove = 0.1f;
constexpr int slowestPeriod = 5;
constexpr float debugPointTime = 0.1f;

} // namespace

void QueuePositionsCalculator::Describe(Fields<QueuePositionsCalculator>& fields) {
    fields.Add("runQueueInterval", &QueuePositionsCalculator::runQueueInterval);
    fields.Add("idleQueueInterval", &QueuePositionsCalculator::idleQueueInterval);
    fields.Add("playerSpeedK", &QueuePositionsCalculator::playerSpeedK);
}

// With intervals of 8 and 4 the buffer gets 8 * 11 + 1 = 89 points, while the last place, 9, reads
// no deeper than 80 and 81.
void QueuePositionsCalculator::Awake() {
    // The oldest point a queue of maxQueue places reads, and the one after it for blending, stay inside.
    delayedPositions.assign(static_cast<std::size_t>(LargerInterval() * (maxQueue + 1) + 1), Vec3(0));
    currentInterval = idleQueueInterval;
}

void QueuePositionsCalculator::FixedUpdate() {
    UpdatePosition(Time::fixedDelta);
}

float QueuePositionsCalculator::Speed() const {
    return playerSpeedK.Value();
}

int QueuePositionsCalculator::LargerInterval() const {
    return std::max(runQueueInterval, idleQueueInterval);
}

int QueuePositionsCalculator::GetPeriodFromSpeed(float speed) {
    if (speed > everyStepAbove) return 1;
    if (speed > everySecondAbove) return 2;
    if (speed > everyThirdAbove) return 3;
    if (speed > 0) return slowestPeriod;
    return 0;
}

void QueuePositionsCalculator::UpdatePosition(float deltaTime) {
    const float speed = Speed();
    if (speed > 0) {
        const int period = GetPeriodFromSpeed(speed);
        // The speed caps the easing, so slow movement never reaches the full running spacing: at
        // 0.5, with intervals 4 and 8, it settles at 4 + 4 * 0.5 = 6 after about five seconds. A
        // drop in speed pulls it down at once.
        intervalLerpPercentage = std::min(intervalLerpPercentage + deltaTime * intervalLerpSpeed, speed);
        if (period == 1 || nTick % period == 0) {
            // Rotating through reverse iterators moves the points one place back and brings the
            // oldest to the front, where the next lines overwrite it.
            std::rotate(delayedPositions.rbegin(), delayedPositions.rbegin() + 1, delayedPositions.rend());
            const Ref<Character>& player = GameConnector::instance ? GameConnector::Player() : Ref<Character>();
            delayedPositions.front() = player ? player->GetTransform().Position() : Vec3(0);
            ++nShifted;
        }
    } else {
        intervalLerpPercentage = 0;
    }
    ++nTick;
    const float t = std::clamp(intervalLerpPercentage, 0.0f, 1.0f);
    currentInterval = static_cast<int>(static_cast<float>(idleQueueInterval) +
                                       static_cast<float>(runQueueInterval - idleQueueInterval) * t);
}

Vec3 QueuePositionsCalculator::GetQueuePosition(int queueIndex) const {
    // A place beyond the buffer reads the oldest points rather than outside it.
    const int last = static_cast<int>(delayedPositions.size()) - 2;
    // The depth stops one short of the final point because blending also reads k + 1. At an
    // interval of 4, place 2 reads point 12.
    const int k = std::clamp(currentInterval * (queueIndex + 1), 0, std::max(last, 0));
    const float speed = Speed();
    if (speed > everyStepAbove || speed <= 0) return delayedPositions.at(static_cast<std::size_t>(k));
    const int period = GetPeriodFromSpeed(speed);
    const float blend = static_cast<float>(nTick % period) / static_cast<float>(period);
    const Vec3 newer = delayedPositions.at(static_cast<std::size_t>(k));
    const Vec3 older = delayedPositions.at(static_cast<std::size_t>(k + 1));
    return newer + (older - newer) * blend;
}

bool QueuePositionsCalculator::HasQueuePosition(int queueIndex) const {
    // Uses the larger interval, so a place that has become ready stays ready when the spacing
    // widens. At 8, place 1 needs more than 16 recorded points.
    return LargerInterval() * (queueIndex + 1) < nShifted;
}

void QueuePositionsCalculator::DebugVisualize() const {
    Helper::DrawPointY(GetQueuePosition(0), colors::black, debugPointTime);
    Helper::DrawPointY(GetQueuePosition(1), colors::red, debugPointTime);
    Helper::DrawPointY(GetQueuePosition(2), colors::green, debugPointTime);
}

} // namespace topfloor
