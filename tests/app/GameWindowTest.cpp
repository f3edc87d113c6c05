/*
 * Runs the built game as its own process on a private X server and judges it from outside, by its
 * log, its analytics file and the window that xdotool finds. Child owns each process, and WaitFor
 * polls for what the game shows or writes. The order is fixed: the display's number must be known
 * before the game starts, and the window's id before the drag is sent.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Command.h"
#include "support/EngineTest.h"

extern char** environ;

namespace topfloor {
namespace {

using namespace std::chrono_literals;

/// A program started for the test, ended with it whatever happens.
class Child {
public:
    Child(const std::vector<std::string>& command, const std::vector<std::string>& environment,
          const std::string& output) {
        std::vector<char*> arguments, variables;
        // The arrays only borrow the strings' characters, which outlive the spawn call. Both must
        // end in a null pointer.
        for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
        for (const std::string& variable : environment) variables.push_back(const_cast<char*>(variable.c_str()));
        variables.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Stdout is redirected first, so that stderr joins it in the same file; swapped, stderr
        // would follow the parent's stdout instead.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int failed = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), variables.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) throw std::runtime_error("could not start " + command[0]);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        if (Finished()) return;
        kill(pid, SIGTERM);
        // Fifty waits of 20 ms give the program about a second to leave after SIGTERM. Past that
        // it is killed, and the blocking waitpid collects it so that no zombie stays.
        for (int tries = 0; tries < 50 && !Finished(); ++tries) std::this_thread::sleep_for(20ms);
        if (!Finished()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    bool Finished() {
        if (done) return true;
        // With WNOHANG this gives 0 while the process runs and its pid once, when it is reaped. A
        // later call would fail, so the answer is kept in done.
        done = waitpid(pid, nullptr, WNOHANG) == pid;
        return done;
    }

private:
    pid_t pid = -1;
    bool done = false;
};

/// What a command prints, if it succeeded.
std::optional<std::string> Ask(const std::string& command) {
    CommandOutcome outcome = RunCommand(command);
    if (outcome.exitCode != 0) return std::nullopt;
    return std::move(outcome.output);
}

// A file that does not exist yet reads as an empty string, so the test can poll the analytics
// before the game has written them.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Asks `done` every tenth of a second, for up to `timeout`.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    // The condition is asked before the clock, so it gets one try even with a zero timeout, and
    // another after the last sleep.
    for (auto until = std::chrono::steady_clock::now() + timeout; !done();) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

class GameWindow : public EngineTest {};

TEST_F(GameWindow, AFreshGameOpensTheTutorialInARealWindowStartsPlayAndTakesADrag) {
    // A display of its own: Xvfb takes a free number and writes it down.
    int numberPipe[2];
    ASSERT_EQ(pipe(numberPipe), 0);
    const auto folder = DataDirectory().parent_path();
    std::optional<Child> display;
    display.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0",
                                             "720x1080x24", "-nolisten", "tcp"},
                    std::vector<std::string>{}, (folder / "xvfb.log").string());
    // With the parent's write end closed, a display that dies early ends the pipe, and the read
    // below returns 0 instead of the poll waiting out its ten seconds.
    close(numberPipe[1]);
    std::string number;
    pollfd ready{numberPipe[0], POLLIN, 0};
    char digit;
    while (poll(&ready, 1, 10000) > 0 && read(numberPipe[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(numberPipe[0]);
    ASSERT_FALSE(number.empty()) << ReadFile(folder / "xvfb.log");
    const std::string on = "DISPLAY=:" + number;

    const auto gameLog = folder / "game.log";
    const auto dataDirectory = folder / "fresh-data";
    std::filesystem::create_directory(dataDirectory);
    // Declared after the display and so destroyed before it: the game is ended while its X server
    // still runs.
    Child game({TOPFLOOR_GAME_PROGRAM, "--data-dir", dataDirectory.string(), "--size", "540x960"},
               {on, "SDL_VIDEODRIVER=x11"}, gameLog.string());

    std::string window;
    ASSERT_TRUE(WaitFor(
        [&] {
            const auto found = Ask(on + " xdotool search --onlyvisible --name '^Top Floor$' 2>/dev/null");
            if (found && !found->empty()) window = found->substr(0, found->find('\n'));
            // An early exit also ends the wait, so a failed start is reported at once with its
            // log.
            return !window.empty() || game.Finished();
        },
        20s));
    ASSERT_FALSE(game.Finished()) << ReadFile(gameLog);
    // Through the splash and the benchmark, the first tutorial floor reports its start a tenth of a second into play.
    const auto started = [&] {
        return ReadFile(dataDirectory / "analytics.jsonl").find("level_started") != std::string::npos;
    };
    EXPECT_TRUE(WaitFor(started, 20s)) << ReadFile(gameLog);

    // A drag up the screen, as a finger steers the agent.
    ASSERT_TRUE(
        Ask(fmt::format("{} xdotool mousemove --window {} 270 700 mousedown 1 mousemove --window {} 270 560 "
                        "sleep 0.5 mouseup 1",
                        on, window, window)))
        << "xdotool could not drag";
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(game.Finished()) << ReadFile(gameLog);
    // The game's own errors begin their lines; the sound library's complaints about a machine without speakers do not.
    const std::string log = "\n" + ReadFile(gameLog);
    // The newline put before the log lets an error on its very first line match too.
    EXPECT_EQ(log.find("\nerror:"), std::string::npos) << log;
}

} // namespace
} // namespace topfloor
