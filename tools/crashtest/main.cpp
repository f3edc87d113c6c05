// Kills the game at random moments of play, again and again in the same data folder, and checks after each kill that
// the save holds every level won more than a second before it and no purchase half made, and that the game plays on.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <cxxopts.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

/// How long before a kill a level may have been won and still be missing from the save.
constexpr auto grace = std::chrono::seconds(1);

struct Line {
    Clock::time_point at;
    std::string text;
};

/// A place in the campaign, in the order of play.
struct Place {
    int contract = 0;
    int floor = 0;
    auto operator<=>(const Place&) const = default;
};

/// What one run printed before it was killed, and whether it was still running then.
struct Run {
    std::vector<Line> lines;
    Clock::time_point killedAt;
    bool ended = false;
    int status = 0;
};

Run PlayUntilKilled(const std::vector<std::string>& command, Clock::duration life) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        dup2(channel[1], STDERR_FILENO);
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        std::vector<char*> words;
        for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
        words.push_back(nullptr);
        execv(words[0], words.data());
        _exit(127);
    }
    close(channel[1]);

    Run run;
    const Clock::time_point end = Clock::now() + life;
    std::string pending;
    bool open = true;
    while (open && Clock::now() < end) {
        pollfd wait{channel[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (poll(&wait, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) continue;
        char bytes[4096];
        const ssize_t count = read(channel[0], bytes, sizeof bytes);
        if (count <= 0) {
            open = false;
            break;
        }
        pending.append(bytes, static_cast<std::size_t>(count));
        const Clock::time_point now = Clock::now();
        for (std::size_t cut; (cut = pending.find('\n')) != std::string::npos; pending.erase(0, cut + 1)) {
            run.lines.push_back({now, pending.substr(0, cut)});
        }
    }
    run.killedAt = Clock::now();
    // Its end closes the pipe, and is then waited for.
    run.ended = waitpid(child, &run.status, open ? WNOHANG : 0) == child;
    if (!run.ended) {
        kill(child, SIGKILL);
        waitpid(child, &run.status, 0);
    }
    close(channel[0]);
    return run;
}

std::optional<Json> ReadJson(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) return std::nullopt;
    std::stringstream text;
    text << stream.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    if (!json.is_object()) return Json();
    return json;
}

int Number(const Json& save, const std::string& key) {
    const auto found = save.find(key);
    return found != save.end() && found->is_number_integer() ? found->get<int>() : 0;
}

/// The keys that a purchase sets: an item unlocked or upgraded, an outfit or a look owned.
bool IsOwnership(const std::string& key) {
    for (const char* prefix : {"G_Unlocked", "G_Weapon_Level_", "G_Outfit_", "skin_"}) {
        if (key.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

/// The faults in going from one write of the save to the next: money spent with nothing got for it, or an outfit got
/// without paying, which nothing but buying gives.
std::vector<std::string> HalfPurchases(const Json& before, const Json& after) {
    bool spent = false;
    for (const char* money : {"G_Money", "kCurCoins"}) spent |= Number(after, money) < Number(before, money);
    bool got = false;
    bool dressed = false;
    for (const auto& [key, value] : after.items()) {
        if (!IsOwnership(key) || !value.is_number_integer() || value.get<int>() <= Number(before, key)) continue;
        got = true;
        dressed |= key.starts_with("G_Outfit_");
    }
    if (dressed && !spent)
        return {fmt::format("an outfit was got for nothing: {} then {}", before.dump(), after.dump())};
    if (spent && !got)
        return {fmt::format("money was taken with nothing bought: {} then {}", before.dump(), after.dump())};
    return {};
}

class Driver {
public:
    explicit Driver(const cxxopts::ParseResult& options)
        : playtest(options["playtest"].as<std::string>()),
          folder(options["data-dir"].as<std::string>()),
          longest(std::chrono::milliseconds(static_cast<int>(options["longest"].as<double>() * 1000))),
          random(options["seed"].as<unsigned>()) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(options["save"].as<std::string>(), folder / "prefs.json");
    }

    void Kill(int number) {
        // Mostly careful play that buys what it can; now and then straight at the guards, for deaths and restarts, or
        // a monkey, for the menus.
        const int kind = number % 5;
        std::vector<std::string> command{playtest, kind == 4 ? "monkey" : "play", "--data-dir", folder.string(),
                                         "--seed", std::to_string(number)};
        if (kind == 4) {
            command.insert(command.end(), {"--frames", "100000000"});
        } else {
            command.insert(command.end(), {"--levels", "10000", "--buy"});
            if (kind == 2) command.push_back("--reckless");
        }
        auto life = std::uniform_int_distribution<long long>(
            50, std::chrono::duration_cast<std::chrono::milliseconds>(longest).count());
        const Run run = PlayUntilKilled(command, std::chrono::milliseconds(life(random)));
        Check(number, command[1], run);
    }

    int Faults() const { return static_cast<int>(faults.size()); }
    int Wins() const { return wins; }
    int Purchases() const { return purchases; }
    void Report() const {
        for (const std::string& fault : faults) fmt::print("fault: {}\n", fault);
    }

    /// The game goes on from the last save after the last kill.
    void PlaysOn() {
        const Run run = PlayUntilKilled({playtest, "play", "--levels", "1", "--data-dir", folder.string()},
                                        std::chrono::minutes(5));
        if (!run.ended || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0)
            faults.push_back("the game did not win a level from the last save");
    }

private:
    void Check(int number, const std::string& what, const Run& run) {
        const auto fault = [&](const std::string& text) {
            faults.push_back(fmt::format("run {} ({}): {}", number, what, text));
        };
        if (run.ended) fault(fmt::format("the game ended by itself, with status {}", run.status));
        static const std::regex won(R"(^playtest: won (\S+) .* floor (\d+) of contract (\d+)$)");
        static const std::regex died(R"(^playtest: the agent died)");
        static const std::regex bought(R"(^playtest: tapping .*buy)");
        // What the save must hold: the place after the last level won more than a second before the kill, or the
        // start of its contract if the agent died after it.
        std::optional<Place> owed;
        for (const Line& line : run.lines) {
            std::smatch match;
            if (line.text.rfind("error: ", 0) == 0) fault(line.text);
            if (std::regex_search(line.text, bought)) ++purchases;
            if (std::regex_match(line.text, match, won)) {
                ++wins;
                if (line.at + grace < run.killedAt) owed = Place{std::stoi(match[3]), std::stoi(match[2]) + 1};
            } else if (owed && std::regex_search(line.text, died)) {
                owed->floor = 0;
            }
        }

        const std::optional<Json> save = ReadJson(folder / "prefs.json");
        if (!save) return fault("prefs.json is missing");
        if (save->is_null()) return fault("prefs.json is not one whole object");
        const Place saved{Number(*save, "G_Current_Pack"), Number(*save, "G_Current_Level")};
        if (owed && saved < *owed) {
            fault(fmt::format("the save is at floor {} of contract {}, but floor {} of contract {} was owed",
                              saved.floor, saved.contract, owed->floor, owed->contract));
        }
        if (const std::optional<Json> backup = ReadJson(folder / "prefs.json.bak")) {
            if (backup->is_null()) return fault("prefs.json.bak is not one whole object");
            for (const std::string& half : HalfPurchases(*backup, *save)) fault(half);
        }
        if (fs::exists(folder / "prefs.json.damaged")) fault("a damaged save was set aside");
    }

    std::string playtest;
    fs::path folder;
    Clock::duration longest;
    std::mt19937 random;
    std::vector<std::string> faults;
    int wins = 0;
    int purchases = 0;
};

} // namespace

int main(int argc, char** argv) {
    cxxopts::Options parser("crashtest", "Kills the game at random moments of play, and checks what it saved");
    // clang-format off
    parser.add_options()
        ("playtest", "The playtest program", cxxopts::value<std::string>())
        ("save", "The save to begin from", cxxopts::value<std::string>())
        ("data-dir", "The folder to play in, emptied first", cxxopts::value<std::string>())
        ("runs", "How many kills", cxxopts::value<int>()->default_value("200"))
        ("longest", "The longest a run lives, in seconds", cxxopts::value<double>()->default_value("20"))
        ("seed", "The seed of the moments", cxxopts::value<unsigned>()->default_value("1"));
    // clang-format on
    try {
        const cxxopts::ParseResult options = parser.parse(argc, argv);
        Driver driver(options);
        const int runs = options["runs"].as<int>();
        for (int number = 0; number < runs; ++number) driver.Kill(number);
        driver.PlaysOn();
        driver.Report();
        fmt::print("{}\n", Json{{"kills", runs},
                                {"levels_won", driver.Wins()},
                                {"buy_taps", driver.Purchases()},
                                {"faults", driver.Faults()}}
                               .dump());
        return driver.Faults() == 0 ? 0 : 1;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "crashtest: {}\n", fault.what());
        return 2;
    }
}
