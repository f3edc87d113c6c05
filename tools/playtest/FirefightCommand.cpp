#include "Commands.h"
#include "TouchPlayer.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/scene/Scenes.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {
namespace {

/// The most the boot, the splash and the way to the guards may take.
constexpr float secondsToFirstHit = 300;
constexpr float secondsBetweenSamples = 10;
/// The fight has come to the agent once it has been hit this often, and no longer by a stray shot.
constexpr int hitsToStand = 3;

Ref<PlayerStatsHandler> AgentStats() {
    return GameConnector::instance ? GameConnector::PlayerStats() : nullptr;
}

} // namespace

nlohmann::json RunFirefight(Session& session, float seconds, bool reckless) {
    TouchPlayer player({.reckless = reckless});
    int hits = 0;
    const Callback<bool> counter{unbound, [&hits](bool) { ++hits; }};
    Ref<PlayerStatsHandler> watched;
    // Counts the hits on whichever agent is in play, and keeps it whole: kept alive by the tool, for the measurement
    // alone, since a player never heals this way.
    const auto tend = [&] {
        const Ref<PlayerStatsHandler> stats = AgentStats();
        if (stats && stats.Get() != watched.Get()) {
            if (watched) watched->EventDamage -= counter;
            stats->EventDamage += counter;
            watched = stats;
        }
        if (stats && !stats->Dead() && stats->Health() < stats->HealthMax()) {
            stats->AddHealthArmor(stats->HealthMax() - stats->Health(), 0);
        }
        return stats;
    };

    const double begun = session.Seconds();
    while (hits < hitsToStand && session.Seconds() < begun + secondsToFirstHit && session.Errors() == 0) {
        tend();
        player.Frame(session.LastFrameSeconds());
        session.Step();
    }
    player.Lift();
    if (hits < hitsToStand) {
        session.Fail(fmt::format("playtest firefight found no guard to fire at the agent, and was last in {}, {}",
                                 Scenes::Active()->Path(), player.Doing()));
        return {};
    }

    const std::string scene = Scenes::Active()->Path();
    nlohmann::json samples = nlohmann::json::array();
    hits = 0;
    const double start = session.Seconds();
    double nextSample = start;
    while (session.Seconds() < start + seconds && session.Errors() == 0) {
        if (session.Seconds() >= nextSample) {
            samples.push_back(MemoryMegabytes("VmRSS"));
            nextSample += secondsBetweenSamples;
        }
        session.Step();
        const Ref<PlayerStatsHandler> stats = tend();
        if (!stats || stats->Dead() || Scenes::Active()->Path() != scene) {
            session.Fail("playtest firefight lost the agent or its floor while it stood");
            break;
        }
    }
    if (watched) watched->EventDamage -= counter;
    samples.push_back(MemoryMegabytes("VmRSS"));
    return {{"scene", scene},
            {"seconds_stood", session.Seconds() - start},
            {"hits_taken", hits},
            {"rss_mb", samples},
            {"peak_rss_mb", MemoryMegabytes("VmHWM")}};
}

} // namespace topfloor
