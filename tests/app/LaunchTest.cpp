#include "engine/storage/DataDirectory.h"
#include "support/Command.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Runs the game's own program under `environment` (by default off-screen), and takes what it prints on either stream.
CommandOutcome RunGame(const std::string& arguments, const std::string& environment = "SDL_VIDEODRIVER=offscreen") {
    return RunCommand(fmt::format("env {} '{}' {} 2>&1", environment, TOPFLOOR_GAME_PROGRAM, arguments));
}

class LaunchTest : public EngineTest {};

TEST_F(LaunchTest, ASecondCopyOnTheSameDataDirectoryLeavesWithOneLine) {
    // This engine holds the folder, as a running game would.
    Use<topfloor::DataDirectory>();
    const CommandOutcome second = RunGame(fmt::format("--data-dir '{}'", DataDirectory().string()));
    EXPECT_NE(second.exitCode, 0);
    EXPECT_THAT(second.output, testing::MatchesRegex("topfloor: another copy of the game is using [^\n]*\n"));
}

TEST_F(LaunchTest, AnUnknownOptionLeavesWithOneLineBeforeAnythingOpens) {
    const CommandOutcome refused = RunGame("--windowed");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_THAT(refused.output, testing::MatchesRegex("topfloor: [^\n]*windowed[^\n]*\n"));
}

TEST_F(LaunchTest, WithoutADisplayTheGameLeavesWithOneLineInsteadOfPlayingUnseen) {
    const CommandOutcome refused = RunGame(fmt::format("--data-dir '{}'", DataDirectory().string()),
                                           "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_THAT(refused.output, testing::MatchesRegex("topfloor: there is no display[^\n]*\n"));
}

} // namespace
} // namespace topfloor
