#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Session.h"

namespace topfloor {

/// Each command plays its part and answers with what it found; the caller adds the errors and prints it.
/// A command that cannot reach its goal logs an error saying why.
nlohmann::json RunContent(Session& session);
/// Draws off-screen, so the session needs a window.
nlohmann::json RunGallery(Session& session, const std::filesystem::path& folder);

struct PlayOptions {
    /// How many more levels to win from the save.
    int levels = 1;
    bool reckless = false;
    /// Buys whatever is offered for money, outfits too, whenever the money is there.
    bool buying = false;
    /// Where to keep a picture every two seconds; empty for none. Pictures need a window.
    std::filesystem::path shots{};
};
/// Plays on from the save by touches alone, through every screen on the way, until that many levels are won.
nlohmann::json RunPlay(Session& session, const PlayOptions& options);
/// Plays on from the save as `play` does until the guards have hit the agent a few times, then stands still for that
/// many seconds of the display's time while they fire, its health topped up by the tool so that the fight goes on. It
/// samples the process's resident memory every ten seconds on the way.
nlohmann::json RunFirefight(Session& session, float seconds, bool reckless);
/// Random taps, double taps and drags, with the focus lost now and then, for that many frames.
nlohmann::json RunMonkey(Session& session, int frames, std::uint64_t seed);

struct BenchOptions {
    /// How many frames, and as many rounds of a yardstick, each figure is taken from.
    int samples = 300;
};
/// Times the game against yardsticks of bare physics and bare drawing that it runs in turns with it, and answers the
/// figures as ratios to them. It needs a window at 540 x 960.
nlohmann::json RunBench(Session& session, const BenchOptions& options);
/// Plays until the splash's first frame is drawn and says so on a line of its own at once: what the bench times in a
/// child process for the launch.
nlohmann::json RunSplash(Session& session);

} // namespace topfloor
