#include "Commands.h"
#include "TouchPlayer.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/StateHash.h"

namespace topfloor {
namespace {

/// The most a level may take, with its screens, before the player is taken to be lost in it.
constexpr float secondsPerLevel = 240;
/// Time for the boot, the splash and the first level's opening.
constexpr float secondsToStart = 60;
constexpr float secondsBetweenShots = 2;

} // namespace

nlohmann::json RunPlay(Session& session, const PlayOptions& options) {
    TouchPlayer player({.reckless = options.reckless, .buying = options.buying});
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    // The first level may take the start's time too; each later one its own share from the last win.
    const double begun = session.Seconds();
    double limit = begun + secondsToStart + secondsPerLevel;
    float sinceShot = 0;
    int shots = 0;
    long long played = 0;
    // A level is over once its result screens have been through and the next scene has come: the goal is reached when
    // the scene in which the last win was counted has gone.
    const Scene* wonIn = nullptr;
    int wins = 0;
    const auto movedOn = [&] { return wonIn && Scenes::Active().Get() != wonIn; };
    // The first error fails the run whatever comes after, and a floor that did not load would only idle to the limit.
    while ((player.LevelsWon() < options.levels || !movedOn()) && session.Seconds() < limit && session.Errors() == 0) {
        player.Frame(session.LastFrameSeconds());
        session.Step();
        ++played;
        if (player.LevelsWon() != wins) {
            wins = player.LevelsWon();
            wonIn = Scenes::Active().Get();
            limit = session.Seconds() + secondsPerLevel;
        }
        if (!options.shots.empty() && (sinceShot += session.LastFrameSeconds()) >= secondsBetweenShots) {
            sinceShot = 0;
            CaptureScreen(options.shots / fmt::format("shot-{:04}.png", shots++));
        }
    }
    player.Lift();
    if (player.LevelsWon() < options.levels || !movedOn()) {
        session.Fail(fmt::format("playtest play won {} of {} levels in {} frames, and was last in {}, {}{}",
                                 player.LevelsWon(), options.levels, played, Scenes::Active()->Path(), player.Doing(),
                                 session.Errors() > 0 ? ", where it stopped at the first error" : ""));
    }
    nlohmann::json contracts = nlohmann::json::array();
    for (const TouchPlayer::ContractPlay& contract : player.Contracts()) {
        contracts.push_back({{"contract", contract.contract},
                             {"levels_won", contract.levelsWon},
                             {"deaths", contract.deaths},
                             {"lowest_health", contract.lowestHealth < 1e9f ? contract.lowestHealth : 0.f},
                             {"money", contract.money}});
    }
    return {{"levels_won", player.LevelsWon()},
            {"deaths", player.Deaths()},
            {"ways_out", player.WaysOut()},
            {"modes", player.Modes()},
            {"bosses", player.Bosses()},
            {"hostages_out", player.HostagesOut()},
            {"helicopter_flights", player.HelicopterFlights()},
            {"contracts", contracts},
            {"peak_rss_mb", MemoryMegabytes("VmHWM")},
            {"state_hash", fmt::format("{:016x}", StateHash())}};
}

} // namespace topfloor
