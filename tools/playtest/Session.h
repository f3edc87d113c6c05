#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"

namespace topfloor {

/// What every command is given.
struct SessionOptions {
    /// Empty for a new temporary folder, which goes when the session ends.
    std::filesystem::path dataDirectory{};
    std::uint64_t seed = 0;
    /// The screen's size in pixels, drawn or not.
    glm::ivec2 screenSize{540, 960};
    /// Whether to draw, off-screen, into a window of the screen's size.
    bool drawing = false;
    /// The virtual display's refresh rate, at least 1.
    int refreshRate = 60;
    /// The time that the virtual machine takes to make a frame; above the target's frame time, the machine is too slow
    /// for it.
    double frameCost = 0;
    /// Empty for the game's own content.
    std::filesystem::path contentDirectory{};
    /// Launched as the developer launches the game, with the developer's tools open.
    bool developer = false;
};

/// A memory figure of the process's status, in megabytes: "VmHWM" the most it has held so far, "VmRSS" what it holds.
double MemoryMegabytes(std::string_view key);

/// The clock of a virtual machine and its display. A frame's work takes a set time, and presenting it waits for the
/// display's next refresh, as on a phone, which keeps to its display whatever the game asks.
class VirtualDisplay : public Clock {
public:
    VirtualDisplay(int refreshRate, double frameCost) : refreshRate(refreshRate), frameCost(frameCost) {}

    double Now() override { return now; }
    void SleepUntil(double time) override { now = std::max(now, time); }
    /// The frame's work, then the wait for the refresh that shows it.
    void Present();

private:
    int refreshRate;
    double frameCost;
    double now = 0;
};

/// The real game with the real content, booted as the app boots it and played in the app's frame loop on a virtual
/// display, 60 Hz unless asked otherwise. It counts the errors logged meanwhile.
class Session {
public:
    /// The length of a frame at 60 a second, the rate that the game keeps to.
    static constexpr float frameTime = 1.f / 60;

    explicit Session(const SessionOptions& options);
    ~Session();

    /// Plays that many frames.
    void Step(int frames = 1);
    /// Plays frames for that many seconds of the virtual display's time.
    void Play(float seconds);
    /// The virtual display's time since the session began.
    double Seconds() { return display.Now(); }
    /// The real time that the last frame stood for.
    float LastFrameSeconds() const { return lastFrame; }
    /// Carries out the scene loads asked for, as the end of a frame would.
    void ApplySceneRequests() { engine->ApplySceneRequests(); }

    /// Notes an error that did not reach the log, such as an exception thrown at the tool.
    void Fail(const std::string& message) { Log::Error("{}", message); }
    int Errors() const { return errors; }
    long long Frames() const { return frames; }

private:
    std::filesystem::path temporary;
    std::optional<Engine> engine;
    VirtualDisplay display;
    std::optional<FramePacer> pacer;
    float lastFrame = frameTime;
    Callback<const LogEntry&> listener;
    int errors = 0;
    long long frames = 0;
};

} // namespace topfloor
