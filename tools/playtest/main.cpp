#include <cstdio>

#include <cxxopts.hpp>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "app/LaunchOptions.h"

using namespace topfloor;

namespace {

constexpr int exitFailed = 1;
constexpr int exitRefused = 2;

const char* const usage = R"(Drives the whole game without a window, on a 60 Hz virtual clock.

  playtest content                  loads every scene and template, and runs each scene for a second
  playtest gallery DIR [--size WxH] saves a picture of every scene that has a camera, drawn off-screen

The last line of output is a JSON object, always with "errors"; the exit code is 0 only when the command reached its
goal and no error was logged.)";

int Run(const cxxopts::ParseResult& options) {
    const std::vector<std::string> words =
        options.count("words") ? options["words"].as<std::vector<std::string>>() : std::vector<std::string>{};
    const std::string command = words.empty() ? "" : words.front();
    const std::size_t expected = command == "gallery" ? 2 : 1;
    if ((command != "content" && command != "gallery") || words.size() != expected) {
        fmt::print(
            stderr, "playtest: {}; see playtest --help\n",
            command.empty() ? "no command was given" : fmt::format("'{}' is not understood", fmt::join(words, " ")));
        return exitRefused;
    }

    SessionOptions sessionOptions;
    if (options.count("data-dir")) sessionOptions.dataDirectory = options["data-dir"].as<std::string>();
    sessionOptions.seed = options["seed"].as<std::uint64_t>();
    if (command == "gallery") sessionOptions.windowSize = ParseSize(options["size"].as<std::string>());

    nlohmann::json answer = nlohmann::json::object();
    int errors = 0;
    {
        Session session(sessionOptions);
        try {
            answer = command == "content" ? RunContent(session) : RunGallery(session, words[1]);
        } catch (const std::exception& fault) {
            session.Fail(fmt::format("playtest {} stopped: {}", command, fault.what()));
        }
        errors = session.Errors();
        answer["frames"] = session.Frames();
    }
    answer["errors"] = errors;
    fmt::print("{}\n", answer.dump());
    return errors == 0 ? 0 : exitFailed;
}

} // namespace

int main(int argc, char** argv) {
    cxxopts::Options parser("playtest", usage);
    // clang-format off
    parser.add_options()
        ("data-dir", "The player's files (a new temporary folder by default)", cxxopts::value<std::string>(), "DIR")
        ("seed", "The seed of the game's random numbers", cxxopts::value<std::uint64_t>()->default_value("0"), "N")
        ("size", "The pictures' size, for gallery", cxxopts::value<std::string>()->default_value("540x960"), "WxH")
        ("help", "Show this help")
        ("words", "", cxxopts::value<std::vector<std::string>>());
    // clang-format on
    parser.parse_positional({"words"});
    parser.positional_help("COMMAND [DIR]");

    try {
        const cxxopts::ParseResult options = parser.parse(argc, argv);
        if (options.count("help")) {
            fmt::print("{}\n", parser.help({""}));
            return 0;
        }
        return Run(options);
    } catch (const cxxopts::exceptions::exception& fault) {
        fmt::print(stderr, "playtest: {}; see playtest --help\n", fault.what());
        return exitRefused;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "playtest: {}\n", fault.what());
        fmt::print("{}\n", nlohmann::json{{"errors", 1}}.dump());
        return exitFailed;
    }
}
