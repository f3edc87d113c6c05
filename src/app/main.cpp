#include <cstdio>

#include <fmt/core.h>

#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/audio/Speakers.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/storage/DataDirectory.h"

using namespace topfloor;

namespace {

constexpr int exitFailed = 1;

int Play(LaunchOptions options) {
    options.settings.contentDirectory = ContentDirectory();
    if (options.settings.dataDirectory.empty()) options.settings.dataDirectory = DataDirectory::Usual();

    Engine engine(options.settings);
    Application::QuitOnSignals();
    // Taken first, so that a second copy of the game leaves before it opens a window.
    Use<DataDirectory>();
    Services::Install<Window>(Window::Options{.size = options.size});
    // Made now rather than by the first camera, so that every frame is shown, even one with nothing in it.
    Use<Graphics>();
    Services::Install<Speakers>(Speakers::Output::Device);
    Use<Input>();
    StartGame();

    SystemClock clock;
    engine.Run(clock);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    auto parsed = ParseLaunchOptions(argc, argv);
    if (const auto* answer = std::get_if<LaunchAnswer>(&parsed)) {
        fmt::print(answer->exitCode == 0 ? stdout : stderr, "{}\n", answer->text);
        return answer->exitCode;
    }
    try {
        return Play(std::get<LaunchOptions>(parsed));
    } catch (const std::exception& fault) {
        fmt::print(stderr, "topfloor: {}\n", fault.what());
        return exitFailed;
    }
}
