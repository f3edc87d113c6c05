#include <algorithm>
#include <chrono>
#include <cstdio>

#include <GLES3/gl3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchReferences.h"
#include "Commands.h"
#include "ai/alarm/AlertEnabler.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/FloorPlan.h"
#include "flow/levels/LevelManager.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/menus/UIMainMenu2.h"

extern char** environ;

namespace topfloor {
namespace {

/// The campaign's busiest floor with an alarm: the atrium's sixteen riflemen, more guards than any other floor that
/// has one, over the longest plan of them, with the contract and the floor that the campaign plays it at.
constexpr const char* busiestLevel = "levels/office_atrium";
constexpr int busiestContract = 3;
constexpr int busiestLevelOfContract = 1;
/// The floors that growth compares: the same rooms of guards, once and eight times over.
constexpr int fewGuards = 12;
constexpr int manyGuards = 96;
/// Time for a floor's cabin to arrive and its guards to hear the alarm before anything is timed.
constexpr float secondsToSettle = 3;
/// How often the alarm is raised again, well within its own time, so that it never goes off while the bench times.
constexpr int framesBetweenAlarms = 240;
/// Frames after a load or a change of quality that are drawn before timing: enough for whatever stands still to have
/// joined the kept shadows, which takes it half a second, so that the timed frames are those of a floor in play.
constexpr int framesOfWarmUp = 40;
/// Loads timed for level_load; the median counts.
constexpr int loadsTimed = 3;
/// The line that the launch's child prints once it has drawn the splash's first frame.
constexpr std::string_view splashDrawn = "splash drawn";

using Watch = std::chrono::steady_clock;

double Elapsed(Watch::time_point since) {
    return std::chrono::duration<double>(Watch::now() - since).count();
}

/// The value below which that fraction of the samples lies.
double Quantile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto at = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(samples.size() - 1)));
    return samples[at];
}

double Median(const std::vector<double>& samples) {
    return Quantile(samples, 0.5);
}

/// Rounded to three places, which is more than the machine's noise allows.
double Rounded(double ratio) {
    return std::round(ratio * 1000) / 1000;
}

/// Loads a floor as the end of a frame would, and plays its first frame, drawn when drawing is on.
void Load(Session& session, const std::string& scene) {
    Scenes::Load(scene);
    session.ApplySceneRequests();
    session.Step();
    glFinish();
}

/// Leaves the menu for play, as the player's tap would, and puts the moving hint away as the first drag would.
void StartPlay() {
    if (const Ref<UIMainMenu2> menu = FindComponent<UIMainMenu2>()) menu->OnTap();
    if (const Ref<UIGameMenu> hud = FindComponent<UIGameMenu>(Search::All)) hud->DisableTutor(true);
}

/// Raises the floor's alarm in the middle of its plan, away from the agent's cabin, so that every guard walks off to
/// search there.
void RaiseAlarm() {
    const Ref<FloorPlan> plan = FindComponent<FloorPlan>();
    if (!AlertEnabler::instance || !plan) throw std::runtime_error("the floor that the bench plays has no alarm");
    AlertEnabler::instance->Alert(plan->CellCentre(plan->Columns() / 2, plan->Rows() / 2));
}

/// Opens a floor for play with the alarm raised, and lets it settle.
void Open(Session& session, const std::string& scene) {
    Load(session, scene);
    StartPlay();
    session.Play(secondsToSettle / 2);
    RaiseAlarm();
    session.Play(secondsToSettle / 2);
}

/// A frame of the game as the bench times it: played, and drawn and finished when drawing is on.
double TimeFrame(Session& session, int& sinceAlarm) {
    if (++sinceAlarm >= framesBetweenAlarms) {
        sinceAlarm = 0;
        RaiseAlarm();
    }
    const Watch::time_point start = Watch::now();
    session.Step();
    glFinish();
    return Elapsed(start);
}

struct Timings {
    std::vector<double> game;
    std::vector<double> reference;
    int mostDrawCalls = 0;
    Graphics::Statistics last{};
    /// Frames in which the still shadows had to be drawn anew.
    int shadowRedraws = 0;
};

/// Frames of the game in turns with rounds of a yardstick.
template <typename Reference>
Timings TimeInTurns(Session& session, Reference& reference, int samples) {
    Timings timings;
    int sinceAlarm = 0;
    for (int i = 0; i < samples; ++i) {
        timings.reference.push_back(reference.Time());
        timings.game.push_back(TimeFrame(session, sinceAlarm));
        timings.last = Use<Graphics>().LastFrame();
        timings.shadowRedraws += timings.last.staticShadowsRedrawn;
        timings.mostDrawCalls = std::max(timings.mostDrawCalls, timings.last.drawCalls);
    }
    return timings;
}

/// A floor for growth: square rooms of twelve riflemen each, side by side in two columns for more than one room,
/// with the cabins at the foot and the head and the alarm. Its cells are 0.6 metres, as the campaign's are.
std::string CrowdedFloor(int guards) {
    constexpr int room = 24;
    constexpr int guardsPerRoom = 12;
    const int rooms = std::max(guards / guardsPerRoom, 1);
    const int across = rooms > 1 ? 2 : 1;
    const int deep = (rooms + across - 1) / across;
    const int columns = room * across + 2;
    const int rows = room * deep + 8;
    const auto centre = [](int cell) { return 0.6 * cell + 0.3; };

    const std::string gap(static_cast<std::size_t>(columns), '~');
    std::string doors(static_cast<std::size_t>(columns), '#');
    doors.replace(static_cast<std::size_t>(columns / 2 - 2), 4, "DDDD");
    const std::string inside = "#" + std::string(static_cast<std::size_t>(columns - 2), '.') + "#";
    std::vector<std::string> plan(3, gap);
    plan.push_back(doors);
    for (int row = 0; row < room * deep; ++row) plan.push_back(inside);
    plan.push_back(doors);
    plan.insert(plan.end(), 3, gap);

    const double middle = 0.3 * columns;
    const double head = 0.6 * rows - 0.83;
    std::string text = R"(- name: Floor
  FloorPlan:
    cellSize: 0.6
    legend: {"#": Wall, "~": Nothing, D: Door, ".": {make: Floor, pattern: 0}}
    dress:
      material: materials/level/office_plan
      floors: [{colors: [e8e2d4, ddd6c6], joint: bfb6a4}]
      wall: f1ede6
      cap: 4f5b73
      skirting: b4aca0
      lowWall: 7f9a6a
      door: a69a88
      slab: 6d7482
      fog: c6d9ec
      fogStart: 40
      fogEnd: 170
    plan: |
)";
    // The plan is written from its head down, and its rows counted from the foot.
    for (auto line = plan.rbegin(); line != plan.rend(); ++line) text += fmt::format("      {}\n", *line);
    text += fmt::format("- {{template: level/level, overrides: {{Agent: {{at: [{0}, 0, 0.83]}}}}}}\n", middle);
    text += fmt::format("- {{template: level/elevator_start, at: [{}, 0, 0.83]}}\n", middle);
    text += fmt::format("- {{template: level/elevator_end, at: [{}, 0, {}]}}\n", middle, head);
    text += "- {template: enemies/alarm}\n";
    for (int index = 0; index < rooms * guardsPerRoom; ++index) {
        const int inRoom = index % guardsPerRoom;
        const int which = index / guardsPerRoom;
        const int column = 1 + room * (which % across) + 3 + 6 * (inRoom % 4);
        const int row = 4 + room * (which / across) + 4 + 8 * (inRoom / 4);
        text += fmt::format(
            "- {{template: enemies/rifleman, at: [{}, 0, {}], turn: {}, PatrolModFSM: {{lookTime: 1000}}}}\n",
            centre(column), centre(row), 90 * (index % 4));
    }
    return text;
}

/// The median of the frames without drawing on a crowded floor.
double CrowdMedian(Session& session, PhysicsReference& physics, int guards, int samples) {
    const std::string scene = fmt::format("levels/bench_crowd_{}", guards);
    Use<ContentFiles>().AddDocument(scene, CrowdedFloor(guards));
    Open(session, scene);
    return Median(TimeInTurns(session, physics, samples).game);
}

/// Runs this program again to the splash's first frame and times it, from before the child is made to the line that
/// it prints once the frame is drawn.
double TimeLaunch() {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for the launch's child");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    char program[] = "playtest";
    char command[] = "bench";
    char flag[] = "--until-splash";
    char* arguments[] = {program, command, flag, nullptr};
    pid_t child = 0;
    const Watch::time_point start = Watch::now();
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (spawned != 0) {
        close(pipe[0]);
        throw std::runtime_error("the launch's child could not be started");
    }
    std::string output;
    double seconds = -1;
    char buffer[512];
    for (ssize_t got = 0; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
        if (seconds < 0 && output.find(splashDrawn) != std::string::npos) seconds = Elapsed(start);
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (seconds < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("the launch's child failed: {}", output));
    }
    return seconds;
}

} // namespace

nlohmann::json RunSplash(Session& session) {
    const std::vector<std::string> scenes = Use<ContentFiles>().IndexedScenes();
    const std::string splash = scenes.empty() ? "" : scenes.front();
    // The frame that begins with the splash active is the one that draws it first.
    for (bool drawn = false; !drawn && session.Frames() < 600;) {
        drawn = Scenes::Active() && Scenes::Active()->Path() == splash;
        session.Step();
    }
    glFinish();
    fmt::print("{}\n", splashDrawn);
    std::fflush(stdout);
    return nlohmann::json::object();
}

nlohmann::json RunBench(Session& session, const BenchOptions& options) {
    Graphics& graphics = Use<Graphics>();
    PhysicsReference physics;
    DrawReference drawing;
    session.Play(1);

    // The frame without drawing, at the highest quality that the bench then draws.
    QualitySettings::SetQualityLevel(QualitySettings::levelCount - 1);
    Prefs::SetInt(LevelManager::currentPackKey, busiestContract);
    Prefs::SetInt(LevelManager::currentLevelKey, busiestLevelOfContract);
    graphics.SetDrawing(false);
    Open(session, busiestLevel);
    const Timings sim = TimeInTurns(session, physics, options.samples);
    const double physicsRound = Median(sim.reference);

    // The same floor drawn, at each end of the quality scale; the cheapest trims the floor's dress as it loads.
    graphics.SetDrawing(true);
    session.Step(framesOfWarmUp);
    const Timings high = TimeInTurns(session, drawing, options.samples);
    std::vector<double> loads;
    for (int i = 0; i < (options.samples < 100 ? 1 : loadsTimed); ++i) {
        const Watch::time_point start = Watch::now();
        Load(session, busiestLevel);
        loads.push_back(Elapsed(start));
    }
    QualitySettings::SetQualityLevel(0);
    Open(session, busiestLevel);
    session.Step(framesOfWarmUp);
    const Timings low = TimeInTurns(session, drawing, options.samples);
    const double drawRound = Median(high.reference);
    const double peak = MemoryMegabytes("VmHWM");

    graphics.SetDrawing(false);
    QualitySettings::SetQualityLevel(QualitySettings::levelCount - 1);
    const double few = CrowdMedian(session, physics, fewGuards, options.samples);
    const double many = CrowdMedian(session, physics, manyGuards, options.samples);
    graphics.SetDrawing(true);

    const double launch = TimeLaunch();

    return {{"sim_median", Rounded(Median(sim.game) / physicsRound)},
            {"sim_p99", Rounded(Quantile(sim.game, 0.99) / physicsRound)},
            {"frame_high", Rounded(Median(high.game) / drawRound)},
            {"frame_low", Rounded(Median(low.game) / Median(low.reference))},
            {"draw_calls", std::max(high.mostDrawCalls, low.mostDrawCalls)},
            {"growth", Rounded(many / few)},
            {"level_load", Rounded(Median(loads) / physicsRound)},
            {"launch", Rounded(launch / drawRound)},
            {"peak_rss_mb", std::round(peak)},
            {"level", busiestLevel},
            {"triangles", {{"high", high.last.triangles}, {"low", low.last.triangles}}},
            {"shadow_casters", high.last.shadowCasters},
            {"still_shadows_redrawn", high.shadowRedraws},
            {"milliseconds",
             {{"physics_reference", Rounded(physicsRound * 1000)},
              {"draw_reference", Rounded(drawRound * 1000)},
              {"sim_median", Rounded(Median(sim.game) * 1000)},
              {"sim_p99", Rounded(Quantile(sim.game, 0.99) * 1000)},
              {"frame_high", Rounded(Median(high.game) * 1000)},
              {"frame_low", Rounded(Median(low.game) * 1000)},
              {"sim_few_guards", Rounded(few * 1000)},
              {"sim_many_guards", Rounded(many * 1000)},
              {"level_load", Rounded(Median(loads) * 1000)},
              {"launch", Rounded(launch * 1000)}}}};
}

} // namespace topfloor
