/*
 * Runs the splash as one coroutine that fills the bar over fixed waits and then takes one of two
 * ways into the level. With a stored quality level it applies that and starts the game itself.
 * Otherwise it loads the benchmark scene additively, and control comes back through two callbacks,
 * first the scene's arrival and then the measurement's result. Both ways end in
 * LevelManager::GameStart, and the preferences written by the second make the next run take the
 * first.
 */
#include "flow/startup/GameStartCustom.h"

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "flow/startup/BenchmarkScene.h"
#include "sdk/Sdk.h"

namespace topfloor {
namespace {

/// Where the bar stands while the splash waits for the SDK.
constexpr float barAtWake = 0.1f;
/// Every wait of the sequence is a multiple of this.
constexpr float baseWait = 1;
constexpr float logoFadeTime = 0.7f;

} // namespace

void GameStartCustom::Describe(Fields<GameStartCustom>& fields) {
    fields.Require("flow", &GameStartCustom::flow);
    fields.Require("benchmarkScene", &GameStartCustom::benchmarkScene);
    fields.Require("bar", &GameStartCustom::bar);
    fields.Add("splashScreenLogo", &GameStartCustom::splashScreenLogo);
}

void GameStartCustom::Awake() {
    StartRoutine(StartGame());
    SetBar(barAtWake);
}

// `percent` is a fraction: 0.1 gives 0.1 * 660 = 66 units. The height is read back from the bar
// and kept.
void GameStartCustom::SetBar(float percent) {
    bar->SetSizeDelta({percent * barWidth, bar->SizeDelta().y});
}

void GameStartCustom::LerpBar(float percent, float time) {
    CompleteTweens(*bar);
    bar->TweenSizeDelta({percent * barWidth, bar->SizeDelta().y}, time);
}

Routine GameStartCustom::StartGame() {
    while (!Sdk::IsInitialized()) co_await NextFrame{};

    SetBar(0);
    LerpBar(0.2f, 0.2f * baseWait);
    co_await Seconds{0.2f * baseWait};
    co_await Seconds{baseWait};

    // The logo may be left unset. Its fade is not awaited, so its 0.7 seconds run alongside the
    // next two fills (0.25 + 0.5).
    if (splashScreenLogo) splashScreenLogo->TweenAlpha(0, logoFadeTime);
    LerpBar(0.6f, 0.25f * baseWait);
    co_await Seconds{0.25f * baseWait};

    LerpBar(0.9f, 0.5f * baseWait);
    co_await Seconds{0.5f * baseWait};

    // A missing key counts as 1, so a first run measures.
    if (Prefs::GetInt(BENCHMARK_NEEDED, 1) == 1) {
        // The measurement loads the level when it is done; the bar only shows that something is going on.
        Use<Scenes>().EventSceneLoaded += {this, &GameStartCustom::OnSceneLoaded};
        // The handler is hooked before the load is requested, so the arrival cannot go unheard.
        Scenes::Load(benchmarkScene, LoadMode::Additive);
        co_await Seconds{0.5f * baseWait};
        SetBar(0.95f);
        co_await Seconds{0.5f * baseWait};
        SetBar(1);
    } else {
        QualitySettings::SetQualityLevel(Prefs::GetInt(BENCHMARK_RESULT, 0));
        LevelManager::GameStart(flow);
        SetBar(1);
    }
}

void GameStartCustom::OnSceneLoaded(Ref<Scene> scene) {
    // Other scenes may finish loading meanwhile; only the benchmark's own arrival starts the measurement.
    if (!scene || scene->Path() != benchmarkScene.path) return;
    // Unhooked first, so that a later load of the same scene does not start a second measurement.
    Use<Scenes>().EventSceneLoaded -= {this, &GameStartCustom::OnSceneLoaded};
    Log::Info("benchmark scene loaded");
    if (!BenchmarkScene::instance) {
        Log::Error("The benchmark scene {} has no benchmark in it", benchmarkScene.path);
        return;
    }
    BenchmarkScene::instance->RunBenchmark({this, &GameStartCustom::OnBenchmarkComplete});
}

void GameStartCustom::OnBenchmarkComplete(BenchmarkResult result) {
    // The result is stored before the flag is cleared, as the next run reads it once the flag is
    // 0.
    Prefs::SetInt(BENCHMARK_RESULT, static_cast<int>(result));
    Prefs::SetInt(BENCHMARK_NEEDED, 0);
    QualitySettings::SetQualityLevel(static_cast<int>(result));
    LevelManager::GameStart(flow);
    Log::Info("Benchmark result : {}", BenchmarkResultName(result));
}

} // namespace topfloor
