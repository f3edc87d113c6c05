#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace topfloor {

struct LaunchSettings {
    std::filesystem::path contentDirectory{};
    /// Where the player's files are kept.
    std::filesystem::path dataDirectory{};
    std::uint64_t seed = 0;
    /// Shows debug lines and opens the developer's tools.
    bool developer = false;
};

/// The running program: how it was launched, whether the player is looking at it, and whether it should end.
class Application : public Service {
public:
    explicit Application(LaunchSettings settings) : settings(std::move(settings)) {}

    static const LaunchSettings& Settings() { return Use<Application>().settings; }
    static bool HasFocus() { return Use<Application>().focused; }
    static void SetFocus(bool focused);
    /// Ends the game after this frame.
    static void Quit() { Use<Application>().quitting = true; }
    static bool IsQuitting();
    /// From now on, SIGTERM and SIGINT quit in good order instead of killing the process.
    static void QuitOnSignals();

    /// Raised with the new state.
    Event<bool> EventFocusChanged;

private:
    LaunchSettings settings;
    bool focused = true;
    bool quitting = false;
};

} // namespace topfloor
