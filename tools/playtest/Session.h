#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace topfloor {

/// What every command is given.
struct SessionOptions {
    /// Empty for a new temporary folder, which goes when the session ends.
    std::filesystem::path dataDirectory{};
    std::uint64_t seed = 0;
    /// A window to draw into, off-screen; none plays without drawing.
    std::optional<glm::ivec2> windowSize{};
    /// Empty for the game's own content.
    std::filesystem::path contentDirectory{};
    /// Launched as the developer launches the game, with the developer's tools open.
    bool developer = false;
};

/// The most memory that the process has held so far, in megabytes.
double PeakRssMegabytes();

/// The real game with the real content, booted as the app boots it and played on a 60 Hz virtual clock. It counts the
/// errors logged meanwhile.
class Session {
public:
    static constexpr float frameTime = 1.f / 60;

    explicit Session(const SessionOptions& options);
    ~Session();

    /// Plays that many frames.
    void Step(int frames = 1);
    void Play(float seconds);
    /// Carries out the scene loads asked for, as the end of a frame would.
    void ApplySceneRequests() { engine->ApplySceneRequests(); }

    /// Notes an error that did not reach the log, such as an exception thrown at the tool.
    void Fail(const std::string& message) { Log::Error("{}", message); }
    int Errors() const { return errors; }
    long long Frames() const { return frames; }

private:
    std::filesystem::path temporary;
    std::optional<Engine> engine;
    Callback<const LogEntry&> listener;
    int errors = 0;
    long long frames = 0;
};

} // namespace topfloor
