#pragma once

#include <string_view>
#include <vector>

#include "framework/SingletonMono.h"

namespace topfloor {

/// The quality that the phone's measured speed affords; the value is the engine's quality level.
enum class BenchmarkResult { Low = 0, Medium = 1, High = 2 };

/// "Low", "Medium" or "High".
std::string_view BenchmarkResultName(BenchmarkResult result);

/// The busy scene that the splash opens beside itself on the first run: it lets the frames run uncapped for a while,
/// averages their rate, puts the cap back and answers the quality level to keep for good.
class BenchmarkScene : public SingletonMono<BenchmarkScene> {
public:
    static void Describe(Fields<BenchmarkScene>&) {}

    static constexpr float BENCHMARK_TIME = 2.0f;
    static constexpr float FPS_LOW = 30;
    static constexpr float FPS_MEDIUM = 45;
    /// Room that the samples are given up front, enough for the measurement at 500 frames a second.
    static constexpr std::size_t sampleRoom = 1000;

    struct Sample {
        float fps = 0;
    };

    /// Measures for BENCHMARK_TIME seconds, then calls `onComplete` with the quality that the average rate affords.
    void RunBenchmark(Callback<BenchmarkResult> onComplete);
    /// Below FPS_LOW is Low, below FPS_MEDIUM Medium, the rest High.
    static BenchmarkResult Classify(float averageFps);

    const std::vector<Sample>& Samples() const { return samples; }

private:
    Routine Measure(Callback<BenchmarkResult> onComplete);

    std::vector<Sample> samples;
    int rateBefore = 60;
};

} // namespace topfloor
