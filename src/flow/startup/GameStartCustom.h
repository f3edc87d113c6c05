#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace topfloor {

class Image;
class LevelsFlow;
class RectTransform;
enum class BenchmarkResult;

/// The splash: a logo that fades and a progress bar that fills while the game gets ready. On the first run it opens
/// the benchmark scene beside itself and keeps the quality level that the measurement chooses; then it loads the
/// saved contract's level.
class GameStartCustom : public Behaviour {
public:
    static void Describe(Fields<GameStartCustom>& fields);

    static constexpr std::string_view BENCHMARK_NEEDED = "G_Benchmark_Needed";
    static constexpr std::string_view BENCHMARK_RESULT = "G_Benchmark_Result";
    /// The bar's width when full.
    static constexpr float barWidth = 660;

    /// The splash's sequence, started as the object wakes.
    Routine StartGame();
    /// Sets the bar to `percent` of its full width at once.
    void SetBar(float percent);
    /// Finishes any running fill, then fills the bar to `percent` over `time` seconds.
    void LerpBar(float percent, float time);

private:
    void Awake() override;
    void OnSceneLoaded(Ref<Scene> scene);
    void OnBenchmarkComplete(BenchmarkResult result);

    Ref<LevelsFlow> flow;
    ScenePath benchmarkScene;
    Ref<RectTransform> bar;
    Ref<Image> splashScreenLogo;
};

} // namespace topfloor
