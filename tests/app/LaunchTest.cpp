#include <cstdio>

#include <sys/wait.h>

#include "engine/storage/DataDirectory.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

/// Runs the game's own program under `environment` (by default off-screen), and takes what it prints on either stream.
Outcome RunGame(const std::string& arguments, const std::string& environment = "SDL_VIDEODRIVER=offscreen") {
    const std::string command = fmt::format("env {} '{}' {} 2>&1", environment, TOPFLOOR_GAME_PROGRAM, arguments);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("the game could not be started");
    Outcome outcome;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class LaunchTest : public EngineTest {};

TEST_F(LaunchTest, ASecondCopyOnTheSameDataDirectoryLeavesWithOneLine) {
    // This engine holds the folder, as a running game would.
    Use<topfloor::DataDirectory>();
    const Outcome second = RunGame(fmt::format("--data-dir '{}'", DataDirectory().string()));
    EXPECT_NE(second.exitCode, 0);
    EXPECT_THAT(second.output, testing::MatchesRegex("topfloor: another copy of the game is using [^\n]*\n"));
}

TEST_F(LaunchTest, AnUnknownOptionLeavesWithOneLineBeforeAnythingOpens) {
    const Outcome refused = RunGame("--windowed");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_THAT(refused.output, testing::MatchesRegex("topfloor: [^\n]*windowed[^\n]*\n"));
}

TEST_F(LaunchTest, WithoutADisplayTheGameLeavesWithOneLineInsteadOfPlayingUnseen) {
    const Outcome refused = RunGame(fmt::format("--data-dir '{}'", DataDirectory().string()),
                                    "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_THAT(refused.output, testing::MatchesRegex("topfloor: there is no display[^\n]*\n"));
}

} // namespace
} // namespace topfloor
