#pragma once

#include <filesystem>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/fields/ClassRegistry.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Runs a real engine on a 60 Hz virtual clock, with its own copy of the game's content and an empty data directory.
/// The test fails if an error is logged that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and starts another, on the same files.
    void Restart(const std::function<void(LaunchSettings&)>& adjust = {});

    void Step(int frames = 1, float secondsEach = frameTime);
    /// Plays that much real time.
    void Play(float seconds) { Step(RoundToInt(seconds / frameTime)); }
    /// Plays until `done` answers true, and says whether it did in time.
    bool PlayUntil(const std::function<bool()>& done, float timeout = 10);
    /// Launches the game as a player does and, once the boot scene has handed over to the splash, opens `scene` in
    /// the splash's place: the way to a scene that the saved progress does not lead to. Says whether it opened.
    bool StartGameAt(const std::string& scene, float timeout = 2);

    /// Adds or replaces a content file, for this test alone. The text may be indented as a whole.
    void Write(const std::string& file, const std::string& text);
    /// Makes this the active scene: awake, and not yet started.
    void LoadScene(const std::string& yaml);

    /// The errors or warnings logged since they were last taken.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

    template <class... Classes>
    static void Register() {
        Use<ClassRegistry>().Add<Classes...>();
    }

    /// The component on the object of that name, active or not.
    template <class T = Transform>
    static Ref<T> Get(std::string_view objectName) {
        return Named(objectName).GetComponent<T>();
    }
    static SceneObject& Named(std::string_view name);

    /// A new object with one component.
    template <class T>
    static Ref<T> Spawn(const std::function<void(T&)>& setUp = {}) {
        return SceneObject::Create("Spawned")->AddComponent<T>(setUp);
    }

    std::filesystem::path DataDirectory() const { return directory / "data"; }

    std::optional<Engine> engine;

private:
    std::filesystem::path directory;
    Callback<const LogEntry&> logListener;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int scenesWritten = 0;
};

/// Matches a vector that lies within `tolerance` of the expected one.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);
testing::Matcher<Vec2> IsNear2(Vec2 expected, float tolerance = 1e-3f);

} // namespace topfloor

namespace glm {
void PrintTo(const vec2& v, std::ostream* stream);
void PrintTo(const vec3& v, std::ostream* stream);
} // namespace glm
