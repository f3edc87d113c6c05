#include "Session.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/storage/DataDirectory.h"

namespace topfloor {

namespace fs = std::filesystem;

double PeakRssMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            double kilobytes = 0;
            fields >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

Session::Session(const SessionOptions& options) {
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
    if (options.windowSize) {
        Services::Install<Window>(Window::Options{.size = *options.windowSize, .visible = false});
        Use<Graphics>();
    }
    // The player acts only through touches, which need the input service whether or not anything is drawn.
    Use<Input>();
    StartGame();
}

Session::~Session() {
    engine.reset();
    Log::EventEntry -= listener;
    std::error_code ignored;
    if (!temporary.empty()) fs::remove_all(temporary, ignored);
}

void Session::Step(int count) {
    for (int i = 0; i < count; ++i) engine->Tick(frameTime);
    frames += count;
}

void Session::Play(float seconds) {
    Step(static_cast<int>(std::lround(seconds / frameTime)));
}

} // namespace topfloor
