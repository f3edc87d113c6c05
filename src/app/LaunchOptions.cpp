/*
 * Turns the command line into either settings for a run or a text to print with an exit code.
 * ParseLaunchOptions lets cxxopts read the arguments, deals with help and version, and then fills
 * in the options, with ParseSize checking the window's size. Bad input travels as an exception
 * from wherever it is found to the two handlers at the end, which make it a single line and exit
 * code 2.
 */
#include "app/LaunchOptions.h"

#include <cxxopts.hpp>
#include <fmt/core.h>

#include "engine/core/NumberText.h"

namespace topfloor {
namespace {

constexpr int exitRefused = 2;
/// A window larger than this on either side is surely a typing mistake.
constexpr int largestSide = 16384;

// Takes one side of the size, but quotes the whole text in its message, since that is what the
// player typed.
int ParseWhole(std::string_view text, std::string_view whole) {
    const std::optional<int> value = ParseInt(text);
    if (!value) throw std::invalid_argument(fmt::format("the size '{}' is not of the form WIDTHxHEIGHT", whole));
    return *value;
}

} // namespace

glm::ivec2 ParseSize(const std::string& text) {
    // Splits at the first small x, so `540X960` is refused.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        throw std::invalid_argument(fmt::format("the size '{}' is not of the form WIDTHxHEIGHT", text));
    }
    const glm::ivec2 size{ParseWhole(std::string_view(text).substr(0, cross), text),
                          ParseWhole(std::string_view(text).substr(cross + 1), text)};
    // Both ends are allowed: 1 and 16384 pass, 0 and 16385 don't.
    if (size.x < 1 || size.y < 1 || size.x > largestSide || size.y > largestSide) {
        throw std::invalid_argument(fmt::format("the size '{}' is not one that a window can have", text));
    }
    return size;
}

std::variant<LaunchOptions, LaunchAnswer> ParseLaunchOptions(int argc, const char* const* argv) {
    cxxopts::Options parser("topfloor", "Top Floor: clear each floor of its guards and ride up to the next.");
    // clang-format off
    parser.add_options()
        ("size", "The window's size in pixels", cxxopts::value<std::string>()->default_value("540x960"), "WxH")
        ("data-dir", "Where the player's files are kept (the system's folder for them by default)",
         cxxopts::value<std::string>(), "DIR")
        ("seed", "The seed of the game's random numbers", cxxopts::value<std::uint64_t>()->default_value("0"), "N")
        ("developer", "Show debug lines and open the developer's tools")
        ("help", "Show this help and quit")
        ("version", "Show the game's version and quit");
    // clang-format on

    try {
        const cxxopts::ParseResult result = parser.parse(argc, argv);
        if (!result.unmatched().empty()) {
            throw std::invalid_argument(fmt::format("'{}' is not an option of the game", result.unmatched().front()));
        }
        // Answered before the size is read, so `--help --size abc` still shows the help. A bad
        // seed is refused earlier, as cxxopts converts it while parsing.
        if (result.count("help")) return LaunchAnswer{parser.help()};
        if (result.count("version")) return LaunchAnswer{fmt::format("Top Floor {}", TOPFLOOR_VERSION)};

        LaunchOptions options;
        options.size = ParseSize(result["size"].as<std::string>());
        // This option has no default, and reading it when it wasn't given would throw.
        if (result.count("data-dir")) options.settings.dataDirectory = result["data-dir"].as<std::string>();
        options.settings.seed = result["seed"].as<std::uint64_t>();
        options.settings.developer = result.count("developer") > 0;
        return options;
    } catch (const cxxopts::exceptions::exception& fault) {
        return LaunchAnswer{fmt::format("topfloor: {}; see topfloor --help", fault.what()), exitRefused};
    } catch (const std::invalid_argument& fault) {
        return LaunchAnswer{fmt::format("topfloor: {}; see topfloor --help", fault.what()), exitRefused};
    }
}

} // namespace topfloor
