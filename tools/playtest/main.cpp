/*
 * Turns one command line into one run of the game through a Session and reports the result as a
 * line of JSON and an exit code. main declares the options, parses them and hands them to Run,
 * which checks the command and its numbers before it builds the Session, so a refused command
 * starts no game. The command's function drives that Session and returns a JSON object, to which
 * Run adds the frame and error counts. Exceptions during a command are logged in the Session,
 * while those from elsewhere reach the handlers in main.
 */
#include <cstdio>

#include <cxxopts.hpp>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "app/LaunchOptions.h"

using namespace topfloor;

namespace {

// Returned when errors were counted or an exception reached main; exitRefused means that the
// command line itself was turned down.
constexpr int exitFailed = 1;
constexpr int exitRefused = 2;

// cxxopts prints this text above the list of options. It repeats facts held elsewhere, such as the
// 60 Hz default of --hz and the bench's 540x960, so a change there needs one here too.
const char* const usage = R"(Drives the whole game without a window, in its own frame loop on a virtual display: 60 Hz,
and a machine that makes a frame in no time, unless --hz and --frame-ms say otherwise.

  playtest content                  loads every scene and template, and runs each scene for a second
  playtest gallery DIR [--size WxH] saves a picture of every scene that has a camera, drawn off-screen
  playtest play --levels N [--reckless] [--buy] [--shots DIR]
                                    plays on from the save by touches alone until N more levels are won, carefully
                                    or straight at the guards; --buy buys what money can; --shots keeps a picture
                                    every two seconds
  playtest monkey --frames N        random taps, drags and double taps, with the focus lost and regained
  playtest bench [--samples N]      times the busiest floor with its alarm raised, played and drawn at 540x960,
                                    a floor's load, the launch, and a floor of 96 guards against one of 12, in turns
                                    with yardsticks of bare physics and bare drawing, and answers ratios to them
  playtest firefight --seconds N [--reckless]
                                    plays on from the save until the guards have hit the agent, then stands for N
                                    seconds while they fire, kept alive by the tool, sampling the memory held

The last line of output is a JSON object, always with "errors"; the exit code is 0 only when the command reached its
goal and no error was logged. bench reports its figures and does not judge them.)";

int Run(const cxxopts::ParseResult& options) {
    // "words" has no default value, so it may be read only after count shows that it was given.
    const std::vector<std::string> words =
        options.count("words") ? options["words"].as<std::vector<std::string>>() : std::vector<std::string>{};
    const std::string command = words.empty() ? "" : words.front();
    // The command counts as a word itself: "gallery pics" has the two it needs, while "play 3" has
    // one too many and is refused.
    const std::size_t expected = command == "gallery" ? 2 : 1;
    const bool known = command == "content" || command == "gallery" || command == "play" || command == "monkey" ||
                       command == "bench" || command == "firefight";
    if (!known || words.size() != expected) {
        fmt::print(
            stderr, "playtest: {}; see playtest --help\n",
            command.empty() ? "no command was given" : fmt::format("'{}' is not understood", fmt::join(words, " ")));
        return exitRefused;
    }

    SessionOptions sessionOptions;
    // Without the option dataDirectory keeps its initial value, as there is no default to read.
    if (options.count("data-dir")) sessionOptions.dataDirectory = options["data-dir"].as<std::string>();
    sessionOptions.seed = options["seed"].as<std::uint64_t>();
    sessionOptions.developer = options.count("developer") > 0;
    sessionOptions.screenSize = ParseSize(options["size"].as<std::string>());
    sessionOptions.drawing = command == "gallery" || options.count("shots") > 0;
    PlayOptions play;
    play.levels = options["levels"].as<int>();
    play.reckless = options.count("reckless") > 0;
    play.buying = options.count("buy") > 0;
    if (options.count("shots")) {
        play.shots = options["shots"].as<std::string>();
    }
    sessionOptions.refreshRate = options["hz"].as<int>();
    // Milliseconds become seconds here: --frame-ms 16 gives 0.016.
    sessionOptions.frameCost = options["frame-ms"].as<double>() / 1000;
    // The negated comparison also turns down NaN, which a plain "less than 0" would let through.
    if (sessionOptions.refreshRate < 1 || !(sessionOptions.frameCost >= 0)) {
        fmt::print(stderr, "playtest: --hz needs at least 1, and --frame-ms no less than 0; see playtest --help\n");
        return exitRefused;
    }
    // The bench always draws at the size that its bounds are given for.
    if (command == "bench") {
        // This has to come after the options are read, since it overrides --size and the drawing
        // flag worked out above.
        sessionOptions.screenSize = glm::ivec2(540, 960);
        sessionOptions.drawing = true;
    }
    BenchOptions bench;
    bench.samples = options["samples"].as<int>();
    const bool untilSplash = options.count("until-splash") > 0;
    const int frames = options["frames"].as<int>();
    // Only the count that belongs to the chosen command is checked, so "play --frames 0" passes.
    // The bench's samples are checked even with --until-splash, which doesn't use them.
    if ((command == "play" && play.levels < 1) || (command == "monkey" && frames < 1) ||
        (command == "bench" && bench.samples < 1)) {
        fmt::print(stderr, "playtest: {} needs a count of at least 1; see playtest --help\n", command);
        return exitRefused;
    }

    // Starts as an empty object so that, if a command throws before it is assigned, the counts can
    // still be added to it.
    nlohmann::json answer = nlohmann::json::object();
    int errors = 0;
    {
        // The block ends the Session before the answer is printed, so nothing its destructor
        // prints can follow the JSON line. Both counts are taken while it still exists.
        Session session(sessionOptions);
        try {
            // The command is known by now, so exactly one of these tests matches.
            if (command == "content") answer = RunContent(session);
            if (command == "gallery") answer = RunGallery(session, words[1]);
            if (command == "play") answer = RunPlay(session, play);
            // The one --seed value goes both to the session's options and to the monkey.
            if (command == "monkey") answer = RunMonkey(session, frames, sessionOptions.seed);
            if (command == "bench") answer = untilSplash ? RunSplash(session) : RunBench(session, bench);
            if (command == "firefight") answer = RunFirefight(session, options["seconds"].as<float>(), play.reckless);
        } catch (const std::exception& fault) {
            // Caught while the session is alive, so that the failure is logged there and the
            // frames played so far are still reported.
            session.Fail(fmt::format("playtest {} stopped: {}", command, fault.what()));
        }
        errors = session.Errors();
        answer["frames"] = session.Frames();
    }
    answer["errors"] = errors;
    fmt::print("{}\n", answer.dump());
    // Only the error count decides, so a command that misses its goal has to log an error for the
    // exit code to show it.
    return errors == 0 ? 0 : exitFailed;
}

} // namespace

int main(int argc, char** argv) {
    // The type given to each cxxopts::value must match the one Run names in as, because a mismatch
    // compiles and throws only when the option is read.
    cxxopts::Options parser("playtest", usage);
    // clang-format off
    parser.add_options()
        ("data-dir", "The player's files (a new temporary folder by default)", cxxopts::value<std::string>(), "DIR")
        ("seed", "The seed of the game's random numbers", cxxopts::value<std::uint64_t>()->default_value("0"), "N")
        ("size", "The screen's size, drawn or not, and so the pictures'", cxxopts::value<std::string>()->default_value("540x960"), "WxH")
        ("levels", "How many more levels play wins", cxxopts::value<int>()->default_value("1"), "N")
        ("reckless", "For play: straight at the guards")
        ("buy", "For play: buy whatever is offered for money, outfits too, whenever it can be paid for")
        ("developer", "Launch with the developer's tools open")
        ("shots", "For play: keep a picture every two seconds here", cxxopts::value<std::string>(), "DIR")
        ("hz", "The virtual display's refresh rate", cxxopts::value<int>()->default_value("60"), "N")
        ("frame-ms", "How long the virtual machine takes to make a frame", cxxopts::value<double>()->default_value("0"), "MS")
        ("seconds", "How long firefight stands", cxxopts::value<float>()->default_value("600"), "N")
        ("frames", "How many frames monkey plays", cxxopts::value<int>()->default_value("3600"), "N")
        ("samples", "For bench: how many frames each figure is taken from", cxxopts::value<int>()->default_value("300"), "N")
        ("until-splash", "For bench: only boot and draw the splash's first frame, as bench's launch child does")
        ("help", "Show this help")
        ("words", "", cxxopts::value<std::vector<std::string>>());
    // clang-format on
    parser.parse_positional({"words"});
    parser.positional_help("COMMAND [DIR]");

    try {
        const cxxopts::ParseResult options = parser.parse(argc, argv);
        if (options.count("help")) {
            // The options were added without a group name, and the empty string selects that
            // group.
            fmt::print("{}\n", parser.help({""}));
            return 0;
        }
        return Run(options);
    } catch (const cxxopts::exceptions::exception& fault) {
        fmt::print(stderr, "playtest: {}; see playtest --help\n", fault.what());
        return exitRefused;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "playtest: {}\n", fault.what());
        // Run prints no answer when an exception leaves it, for example from the Session's
        // constructor, so the closing JSON line is written here. The inner braces make a pair led
        // by a string, which the library turns into the object {"errors":1}.
        fmt::print("{}\n", nlohmann::json{{"errors", 1}}.dump());
        return exitFailed;
    }
}
