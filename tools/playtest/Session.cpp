#include "Session.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/storage/DataDirectory.h"

namespace topfloor {

namespace fs = std::filesystem;

double MemoryMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            std::istringstream fields(line.substr(key.size() + 1));
            double kilobytes = 0;
            fields >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

namespace {

/// Leeway for the sums of floating-point seconds, far below a frame.
constexpr double leeway = 1e-9;

} // namespace

void VirtualDisplay::Present() {
    // The first refresh once the work is done, and never the one that the frame began on.
    const double done = std::ceil((now + frameCost) * refreshRate - leeway);
    const double next = std::floor(now * refreshRate + leeway) + 1;
    now = std::max(done, next) / refreshRate;
}

Session::Session(const SessionOptions& options) : display(options.refreshRate, options.frameCost) {
    listener = {unbound, [this](const LogEntry& entry) { errors += entry.severity == Severity::Error; }};
    Log::EventEntry += listener;

    LaunchSettings settings{options.contentDirectory.empty() ? ContentDirectory() : options.contentDirectory,
                            options.dataDirectory, options.seed, options.developer};
    if (settings.dataDirectory.empty()) {
        std::string pattern = fs::temp_directory_path() / "topfloor-playtest-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder could be made");
        settings.dataDirectory = temporary = pattern;
    }

    engine.emplace(settings);
    Use<DataDirectory>();
    if (options.drawing) {
        Services::Install<Window>(Window::Options{.size = options.screenSize, .visible = false});
        Use<Graphics>();
    } else {
        Screen::SetSize(options.screenSize.x, options.screenSize.y);
    }
    // The player acts only through touches, which need the input service whether or not anything is drawn.
    Use<Input>();
    StartGame();
    pacer.emplace(display);
}

Session::~Session() {
    engine.reset();
    Log::EventEntry -= listener;
    std::error_code ignored;
    if (!temporary.empty()) fs::remove_all(temporary, ignored);
}

void Session::Step(int count) {
    for (int i = 0; i < count; ++i) {
        lastFrame = pacer->BeginFrame();
        engine->Tick(lastFrame);
        display.Present();
        pacer->EndFrame();
    }
    frames += count;
}

void Session::Play(float seconds) {
    // To the nearest frame at 60 a second, so that a second is 60 frames there.
    const double end = Seconds() + seconds - frameTime / 2;
    while (Seconds() < end) Step();
}

} // namespace topfloor
