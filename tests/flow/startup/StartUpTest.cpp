/*
 * Runs the game from launch to its first level and checks when each scene arrives, what is saved,
 * which quality level results and what the splash draws. Saved values have to be written before
 * Launch(), because that call starts the game and plays it up to the splash. Launch() answers a
 * clock reading that the later steps measure from, and OpenedAfter() plays on until a level is
 * active and answers the time since that reading. FirstLaunch takes the same route without the
 * small campaign that StartUp writes.
 */
#include <cstdlib>

#include "app/Game.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "flow/levels/LevelManager.h"
#include "flow/startup/BenchmarkScene.h"
#include "flow/startup/CoreSceneLoader.h"
#include "flow/startup/GameStartCustom.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Opens a small scene beside the others in every frame, and closes the one it opened before, so that some other
/// scene always arrives in the same frame as whatever else is asked for.
class Visitor : public Behaviour {
private:
    // The reference is empty on the first frame, so that call only loads. Each later call asks for
    // one unload and one load, so visits do not pile up.
    void Update() override {
        if (last) Scenes::Unload(last);
        last = Scenes::Load("levels/visitor", LoadMode::Additive);
    }
    Ref<Scene> last;
};

/// The game as it launches, with the real boot, splash and benchmark scenes, over a campaign of one contract of two
/// bare rooms.
class StartUp : public EngineTest {
protected:
    // The queue puts levels/first at index 0 and levels/second at index 1, the numbers a saved
    // current level refers to. The visitor scene is not in the queue, so only the Visitor
    // behaviour opens it.
    StartUp() {
        Write("levels/first.yaml", "- {name: First Room}\n");
        Write("levels/second.yaml", "- {name: Second Room}\n");
        Write("levels/visitor.yaml", "- {name: Visit}\n");
        Write("assets/campaign.yaml", R"(
tutorial: {LevelPack: {levelsQueue: [{scene: levels/first}, {scene: levels/second}]}}
flow: {LevelsFlow: {tutorLocationPack: {levels: [campaign/tutorial]}}}
)");
    }

    // Looks through all loaded scenes instead of the active one alone, so a scene opened beside
    // others is found too.
    static bool IsLoaded(const std::string& path) {
        for (const Ref<Scene>& scene : Scenes::Loaded())
            if (scene->Path() == path) return true;
        return false;
    }
    // The bar's width, which the tests compare with fractions of 660: a fifth is 132, 95
    // hundredths are 627.
    static float Bar() { return Get<RectTransform>("Bar")->SizeDelta().x; }

    /// Launches, and answers the time at which the splash took over from the boot scene.
    float Launch() {
        StartGame();
        // Applies the scene request without playing a frame, so the boot scene can be seen before
        // it hands over to the splash.
        engine->ApplySceneRequests();
        EXPECT_EQ(Scenes::Active()->Path(), "scenes/boot");
        EXPECT_FALSE(CoreSceneLoader::LoadedCoreScene()) << "the boot scene has nothing beside it";
        // EXPECT is used because gtest's ASSERT returns without a value and cannot stand in a
        // function that answers a float. A wait that runs out is reported and the test goes on.
        EXPECT_TRUE(PlayUntil([] { return Scenes::Active()->Path() == "scenes/splash"; }, 1));
        EXPECT_TRUE(IsLoaded(std::string(CoreSceneLoader::coreScene)));
        return Time::Now();
    }

    /// Plays on until the scene named is the active one, and answers when that was, from `since`.
    float OpenedAfter(const std::string& path, float since) {
        EXPECT_TRUE(PlayUntil([&path] { return Scenes::Active()->Path() == path; }, 8)) << path;
        return Time::Now() - since;
    }
};

TEST_F(StartUp, TheFirstRunMeasuresThePhoneThenOpensTheSavedLevelWithTheQualityItAffords) {
    // Index 1 selects levels/second. The benchmark keys are left unset, which is what makes this a
    // first run.
    Prefs::SetInt(LevelManager::currentLevelKey, 1);
    const float splash = Launch();
    Play(1);
    EXPECT_NEAR(Bar(), 0.2f * 660, 1) << "a fifth, filled in the first 0.2 s";
    ASSERT_TRUE(PlayUntil([] { return IsLoaded("scenes/benchmark"); }, 2));
    EXPECT_NEAR(Time::Now() - splash, 1.95f, 0.05f) << "the benchmark comes in once the bar is at nine tenths";
    EXPECT_EQ(Time::TargetFrameRate(), 999) << "the measurement runs uncapped";
    Play(0.6f);
    EXPECT_NEAR(Bar(), 0.95f * 660, 1);
    ASSERT_TRUE(PlayUntil([] { return !IsLoaded("scenes/benchmark"); }, 4));
    EXPECT_EQ(Time::TargetFrameRate(), 60) << "capped again once measured, whatever the display could do";

    // Counted from the splash, so the sum holds both the wait before the benchmark and the
    // measurement itself.
    EXPECT_NEAR(OpenedAfter("levels/second", splash), 1.95f + BenchmarkScene::BENCHMARK_TIME, 0.1f);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(GameStartCustom::BENCHMARK_NEEDED, -1), 0) << "measured once for good";
    EXPECT_EQ(Prefs::GetInt(GameStartCustom::BENCHMARK_RESULT, -1), 2) << "60 frames a second is High";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(IsLoaded("scenes/benchmark"));
    // A splash scene or an older core scene left loaded would push the count past three.
    EXPECT_EQ(Scenes::Loaded().size(), 3u) << "the kept root, the level and one fresh core scene";
}

TEST_F(StartUp, ALaterRunKeepsTheSavedQualityAndGoesStraightToTheFirstLevelOfAFreshSave) {
    Prefs::SetInt(GameStartCustom::BENCHMARK_NEEDED, 0);
    // Level 1 differs from the 2 that a measurement gives in the test above, so finding 1
    // afterwards shows that the saved value was used and not replaced.
    Prefs::SetInt(GameStartCustom::BENCHMARK_RESULT, 1);
    const float splash = Launch();
    EXPECT_NEAR(OpenedAfter("levels/first", splash), 1.95f, 0.05f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(Prefs::GetInt(GameStartCustom::BENCHMARK_RESULT), 1);
}

TEST_F(StartUp, TheMeasurementWaitsForTheBenchmarksOwnArrivalPastOtherScenes) {
    Register<Visitor>();
    const float splash = Launch();
    // Spawned once the splash is active, so visits keep arriving up to and during the benchmark's
    // own arrival. The expected time is the same as without them.
    Spawn<Visitor>();
    EXPECT_NEAR(OpenedAfter("levels/first", splash), 1.95f + BenchmarkScene::BENCHMARK_TIME, 0.1f);
    EXPECT_EQ(Prefs::GetInt(GameStartCustom::BENCHMARK_NEEDED, -1), 0);
}

TEST_F(StartUp, TheSplashIsDrawnOverTheCityAndTheBenchmarksBusyFloorComesIntoItsMiddle) {
    static constexpr glm::ivec2 size{540, 960};
    Screen::SetSize(size.x, size.y);
    // The hidden window has the same size as the screen, since picture() uses that size both to
    // save the pixels and to index them.
    Services::Install<Window>(Window::Options{.size = size, .visible = false});
    const float splash = Launch();
    const auto picture = [](const std::string& name) {
        std::vector<std::uint8_t> rgba = Use<Window>().ReadPixels();
        // Pictures are written to disk only when the variable is set; the checks below run either
        // way.
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"))
            SavePng(std::string(directory) + "/" + name + ".png", size, rgba);
        int dark = 0;
        // Addition binds tighter than the comparison, so each pixel adds 1 when its three channels
        // sum to less than 60 out of 765.
        for (std::size_t i = 0; i < rgba.size(); i += 4) dark += rgba[i] + rgba[i + 1] + rgba[i + 2] < 60;
        // 540 * 960 is 518400 pixels, so fewer than 5184 may be dark.
        EXPECT_LT(dark, static_cast<int>(rgba.size() / 4 / 100)) << name << ": nothing is left black or unlit";
        // The middle of the screen, below the mark.
        const std::size_t middle = (static_cast<std::size_t>(size.y) * 2 / 5 * size.x + size.x / 2) * 4;
        return Color(rgba[middle] / 255.f, rgba[middle + 1] / 255.f, rgba[middle + 2] / 255.f);
    };
    Play(0.6f);
    const Color before = picture("splash");
    ASSERT_TRUE(PlayUntil([] { return IsLoaded("scenes/benchmark"); }, 2));
    Play(1);
    const Color during = picture("splash-benchmark");
    // The distance between two colours with channels from 0 to 1, alpha left out. A change of
    // about 13 steps out of 255 in one channel is enough.
    EXPECT_GT(Length(Vec3(during.r, during.g, during.b) - Vec3(before.r, before.g, before.b)), 0.05f)
        << "the floor shows where the city was";
    EXPECT_LT(Time::Now() - splash, 4);
}

TEST_F(StartUp, TheAverageRateChoosesTheQualityLevel) {
    // Each limit is tried from both sides: 29.9 is Low and 30 is Medium, 44.9 is Medium and 45 is
    // High, so a limit belongs to the level above it.
    const std::pair<float, BenchmarkResult> cases[] = {{12, BenchmarkResult::Low},    {29.9f, BenchmarkResult::Low},
                                                       {30, BenchmarkResult::Medium}, {44.9f, BenchmarkResult::Medium},
                                                       {45, BenchmarkResult::High},   {240, BenchmarkResult::High}};
    for (const auto& [fps, result] : cases) EXPECT_EQ(BenchmarkScene::Classify(fps), result) << fps;
}

/// The game as it launches, with all of its own content.
class FirstLaunch : public EngineTest {};

TEST_F(FirstLaunch, AFreshInstallIsMeasuredAndOpensTheTutorialsFirstFloor) {
    StartGame();
    engine->ApplySceneRequests();
    // Nothing is saved beforehand, so the splash, the measurement and the opening of the level all
    // have to fit into 6 seconds.
    ASSERT_TRUE(PlayUntil([] { return Scenes::Active()->Path() == "levels/tutorial_1"; }, 6));
    EXPECT_EQ(Prefs::GetInt(GameStartCustom::BENCHMARK_NEEDED, -1), 0);
}

} // namespace
} // namespace topfloor
