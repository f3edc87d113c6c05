#include "flow/startup/BenchmarkScene.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/StaticBatching.h"

namespace topfloor {
namespace {

/// Lifts the cap on the frame rate, so that the measurement sees what the phone can do.
constexpr int uncappedFrameRate = 999;

} // namespace

std::string_view BenchmarkResultName(BenchmarkResult result) {
    switch (result) {
        case BenchmarkResult::Low: return "Low";
        case BenchmarkResult::Medium: return "Medium";
        case BenchmarkResult::High: return "High";
    }
    return "Low";
}

BenchmarkResult BenchmarkScene::Classify(float averageFps) {
    if (averageFps < FPS_LOW) return BenchmarkResult::Low;
    if (averageFps < FPS_MEDIUM) return BenchmarkResult::Medium;
    return BenchmarkResult::High;
}

void BenchmarkScene::RunBenchmark(Callback<BenchmarkResult> onComplete) {
    rateBefore = Time::TargetFrameRate();
    Time::SetTargetFrameRate(uncappedFrameRate);
    StaticBatching::Combine(GetObject());
    StartRoutine(Measure(std::move(onComplete)));
}

Routine BenchmarkScene::Measure(Callback<BenchmarkResult> onComplete) {
    samples = {};
    samples.reserve(sampleRoom);
    float elapsed = 0;
    while (elapsed < BENCHMARK_TIME) {
        // Real frame time: the measurement is of the phone, not of the game's clock.
        const float frame = Time::UnscaledDelta();
        if (frame > 0) {
            elapsed += frame;
            samples.push_back({1 / frame});
        }
        co_await EndOfFrame{};
    }
    const float sum = std::accumulate(samples.begin(), samples.end(), 0.f,
                                      [](float total, const Sample& sample) { return total + sample.fps; });
    const float average = samples.empty() ? 0 : sum / static_cast<float>(samples.size());
    Log::Info("Benchmark average : {}", average);
    // The cap comes back before anything else runs, or the screens after the measurement would run as fast as the
    // display lets them, and whatever moves by the frame would move faster on a faster display.
    Time::SetTargetFrameRate(rateBefore);
    onComplete(Classify(average));
}

} // namespace topfloor
