/*
 * Each frame's duration goes into a short and a long queue, each with a running sum, so that a
 * rate is the number of frames over their total time without a pass through the queue.
 */
#include "ui/debug/FpsCounterAlt.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace topfloor {
namespace {

/// A rate as a whole number, with nothing shown for none.
std::string Whole(float rate) {
    const long rounded = std::lround(rate);
    return rounded == 0 ? std::string() : std::to_string(rounded);
}

float Rate(const std::deque<float>& frames, float sum) {
    // Five frames of 0.02 seconds sum to 0.1 and give 50. A sum of zero gives 0 instead of a
    // division, and Whole turns that into empty text.
    return sum > 0 ? static_cast<float>(frames.size()) / sum : 0;
}

} // namespace

void FpsCounterAlt::Describe(Fields<FpsCounterAlt>& fields) {
    fields.Add("text", &FpsCounterAlt::text);
    fields.Add("framesBufferLong", &FpsCounterAlt::framesBufferLong);
    fields.Add("framesBufferShort", &FpsCounterAlt::framesBufferShort);
    fields.Add("updateEvery", &FpsCounterAlt::updateEvery);
}

void FpsCounterAlt::Update() {
    AddFrame(Time::UnscaledDelta());
}

void FpsCounterAlt::AddFrame(float seconds) {
    const auto push = [seconds](std::deque<float>& frames, float& sum, int limit) {
        frames.push_back(seconds);
        sum += seconds;
        while (static_cast<int>(frames.size()) > limit) {
            sum -= frames.front();
            frames.pop_front();
        }
    };
    push(longFrames, longSum, framesBufferLong);
    push(shortFrames, shortSum, framesBufferShort);
    // With updateEvery at 3 the text changes on frames 1, 4, 7 and so on.
    if (updatesLeft <= 0) {
        if (text) text->SetText(Whole(Rate(shortFrames, shortSum)) + "(" + Whole(Rate(longFrames, longSum)) + ")");
        updatesLeft = updateEvery;
    }
    --updatesLeft;
}

} // namespace topfloor
