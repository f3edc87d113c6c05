/*
 * Gives each test a temporary directory with a data folder and a tree of links to the game's
 * content, starts an engine on it and collects what is logged. Tests advance the engine by whole
 * frames through Step(), on which PlayUntil() and StartGameAt() rest. Teardown ends the engine,
 * then judges the errors left untaken and deletes the directory.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>

#include "app/Game.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Scenes.h"

namespace topfloor {

namespace fs = std::filesystem;

namespace {

MATCHER_P2(IsWithin, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Distance(arg, expected) <= tolerance;
}

/// Makes the same folders, with a link in place of each file.
void Mirror(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path twin = to / entry.path().filename();
        entry.is_directory() ? Mirror(entry, twin) : fs::create_symlink(entry, twin);
    }
}

} // namespace

EngineTest::EngineTest() {
    // mkdtemp writes the name it chose over the six X's, so the string must be writable and is
    // read back afterwards.
    std::string pattern = fs::temp_directory_path() / "topfloor-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory could be made");
    directory = pattern;
    fs::create_directory(DataDirectory());
    Mirror(TOPFLOOR_CONTENT_DIR, directory / "content");

    logListener = {unbound, [this](const LogEntry& entry) {
                       if (entry.severity == Severity::Error) errors.push_back(entry.message);
                       if (entry.severity == Severity::Warning) warnings.push_back(entry.message);
                   }};
    // Listening starts before the first engine does, so errors of its launch count too.
    Log::EventEntry += logListener;
    Restart();
}

EngineTest::~EngineTest() {
    // The engine ends while the listener is still attached, so errors logged during shutdown also
    // fail the test.
    engine.reset();
    Log::EventEntry -= logListener;
    EXPECT_THAT(errors, testing::IsEmpty());
    fs::remove_all(directory);
}

void EngineTest::Restart(const std::function<void(LaunchSettings&)>& adjust) {
    LaunchSettings settings{directory / "content", DataDirectory(), 1};
    if (adjust) adjust(settings);
    // emplace destroys the running engine before it builds the new one, so the two never share the
    // directory.
    engine.emplace(settings);
}

void EngineTest::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) engine->Tick(secondsEach);
}

bool EngineTest::PlayUntil(const std::function<bool()>& done, float timeout) {
    // The default 10 s gives 600 frames. The condition is tested before each step and once more
    // after the last, so a timeout of 0 still tests it once.
    for (int frames = RoundToInt(timeout / frameTime); !done(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

bool EngineTest::StartGameAt(const std::string& scene, float timeout) {
    StartGame();
    engine->ApplySceneRequests();
    constexpr int splashIndex = 1;
    if (!PlayUntil([] { return Scenes::Active()->BuildIndex() == splashIndex; }, timeout)) return false;
    Scenes::Load(scene);
    return PlayUntil([&scene] { return Scenes::Active()->Path() == scene; }, timeout);
}

void EngineTest::Write(const std::string& file, const std::string& text) {
    const fs::path path = directory / "content" / file;
    fs::create_directories(path.parent_path());
    // It may be a link to the real file.
    fs::remove(path);
    std::ofstream(path) << text;
}

void EngineTest::LoadScene(const std::string& yaml) {
    // The counter gives every scene a new path, so a second scene in one test does not overwrite
    // the first.
    const std::string path = fmt::format("scenes/Test{}", ++scenesWritten);
    Write(path + ".yaml", yaml);
    Scenes::Load(path);
    engine->ApplySceneRequests();
}

SceneObject& EngineTest::Named(std::string_view name) {
    for (const Ref<Transform>& transform : FindComponents<Transform>(Search::All)) {
        if (transform->Name() == name) return transform->GetObject();
    }
    throw std::invalid_argument(fmt::format("the test has no object named {}", name));
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}
testing::Matcher<Vec2> IsNear2(Vec2 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

} // namespace topfloor

// GoogleTest finds PrintTo through the namespace of the argument's type, so it has to live in glm
// beside the vectors.
void glm::PrintTo(const vec2& v, std::ostream* stream) {
    *stream << topfloor::ToText(v, "G");
}
void glm::PrintTo(const vec3& v, std::ostream* stream) {
    *stream << topfloor::ToText(v, "G");
}
