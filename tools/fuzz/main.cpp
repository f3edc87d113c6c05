// Feeds the game damaged player files and damaged content, each case in a process of its own: the game must never
// crash nor hang, and whatever the save and the remote configuration hold, it must reach a level that can be played.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>

#include <cxxopts.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../playtest/Session.h"
#include "../playtest/TouchPlayer.h"
#include "Mutator.h"
#include "ai/tuning/GoogleDocParser.h"
#include "economy/VantorGameConfig.h"
#include "engine/fields/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PrefsFile.h"
#include "flow/levels/LevelStart.h"
#include "sdk/RemoteConfig.h"

using namespace topfloor;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// How a case ended, as its process says by its exit code.
enum Outcome : int {
    playable = 0,
    /// The damaged content was refused with an error, as the game refuses it at launch.
    refused = 3,
    notPlayable = 4,
    errorsLogged = 5,
};

/// The longest a case may take to reach play, on the virtual clock.
constexpr float secondsToPlay = 90;
/// Then it plays on for a moment, so that what the level reads on its first frames is read.
constexpr float secondsOfPlay = 2;

struct Target {
    TextKind kind;
    /// The file that the damaged text replaces: in the data folder, or in the content when `inContent`.
    std::vector<fs::path> corpus{};
    bool inContent = false;
    /// The save to play from, when the damage is not to the save itself.
    fs::path save{};
};

std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<fs::path> Files(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// The first level that names the content file, so that loading it builds what the file describes.
std::string SceneUsing(const fs::path& content, const fs::path& file) {
    const fs::path relative = fs::relative(file, content).replace_extension();
    if (relative.begin()->string() == "levels") return relative.generic_string();
    // A template or an asset is named without its folder, and may also be named by its file alone.
    const std::string name = fs::relative(relative, *relative.begin()).generic_string();
    for (const fs::path& level : Files(content / "levels", ".yaml")) {
        if (Read(level).find(name) != std::string::npos)
            return fs::relative(level, content).replace_extension().generic_string();
    }
    return "";
}

/// What the process of one case does: reads the files as the game would, then, when `boot`, launches the game and
/// plays into the first level.
int PlayCase(const std::string& target, const fs::path& data, const fs::path& content, const fs::path& damaged,
             const std::string& scene, std::uint64_t seed, bool boot) {
    // Most cases go to the readers alone, which are quick; the others launch the game, which reads them too.
    if (!boot) {
        if (target == "prefs") {
            PrefsFile(data / "prefs.json", std::make_unique<Disk>()).Load();
        } else if (target == "remote") {
            VantorGameConfig::FromSettings(RemoteConfig::Read(data / "remote-config.json").gameSettings);
        } else if (target == "difficulty") {
            GoogleDocParser parser;
            parser.ParseEachTable(Read(damaged), {"Sweeper", "Movement", "Shooting"});
        } else {
            Node::Parse(Read(damaged), damaged.string());
        }
        return playable;
    }

    int errors = 0;
    bool reached = false;
    try {
        Session session({.dataDirectory = data, .seed = seed, .contentDirectory = content});
        TouchPlayer player({});
        if (!scene.empty()) {
            session.Step(30);
            Scenes::Load(scene);
            session.ApplySceneRequests();
        }
        const auto playing = [] {
            const Ref<Scene> active = Scenes::Active();
            return active && active->Path().starts_with("levels/") && LevelStart::instance &&
                   LevelStart::instance->GameStarted();
        };
        for (float played = 0; played < secondsToPlay && !(reached = playing()); played += Session::frameTime) {
            player.Frame(Session::frameTime);
            session.Step();
        }
        for (float played = 0; reached && played < secondsOfPlay; played += Session::frameTime) {
            player.Frame(Session::frameTime);
            session.Step();
        }
        player.Lift();
        errors = session.Errors();
    } catch (const std::exception& fault) {
        fmt::print(stderr, "fuzz: the game stopped: {}\n", fault.what());
        return refused;
    }
    if (errors > 0) return errorsLogged;
    return reached ? playable : notPlayable;
}

class Fuzzer {
public:
    Fuzzer(std::string targetName, const fs::path& source, const fs::path& work, std::uint64_t seed,
           double timeoutSeconds, int bootEvery)
        : targetName(std::move(targetName)),
          work(work),
          seed(seed),
          timeout(timeoutSeconds),
          bootEvery(std::max(bootEvery, 1)) {
        fs::remove_all(work);
        fs::create_directories(work / "faults");
        const fs::path saves = source / "tools/playtest/saves";
        const fs::path corpus = source / "tools/fuzz/corpus";
        if (this->targetName == "prefs") {
            target = {TextKind::Json, Files(saves, ".json"), false, {}};
            for (const fs::path& file : Files(corpus, ".json")) {
                if (file.filename().string().starts_with("prefs")) target.corpus.push_back(file);
            }
        } else if (this->targetName == "remote") {
            target = {TextKind::Json, {corpus / "remote-config.json", saves / "no_rewarded_adverts.json"}, false, {}};
            target.save = saves / "office_2.json";
        } else if (this->targetName == "difficulty") {
            target = {TextKind::Csv, {source / "content/tables/AdaptiveData_0.csv"}, true, saves / "office_2.json"};
        } else if (this->targetName == "content") {
            target = {TextKind::Yaml, {}, true, saves / "office_2.json"};
            for (const char* folder : {"levels", "templates", "assets"}) {
                for (const fs::path& file : Files(source / "content" / folder, ".yaml")) target.corpus.push_back(file);
            }
        } else {
            throw std::invalid_argument("no such target: " + this->targetName);
        }
        if (target.inContent) {
            content = work / "content";
            fs::copy(source / "content", content, fs::copy_options::recursive);
        }
        sourceContent = source / "content";
    }

    void Case(int number) {
        Mutator mutator(seed * 0x9e3779b97f4a7c15ull + static_cast<std::uint64_t>(number));
        const fs::path& original = target.corpus[static_cast<std::size_t>(number) % target.corpus.size()];
        const std::string damaged = mutator.Mutate(Read(original), target.kind);

        const fs::path data = work / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        if (!target.save.empty()) fs::copy_file(target.save, data / "prefs.json");
        fs::path replaced;
        std::string scene;
        if (targetName == "prefs") replaced = data / "prefs.json";
        if (targetName == "remote") replaced = data / "remote-config.json";
        if (target.inContent) {
            replaced = content / fs::relative(original, sourceContent);
            if (targetName == "content") scene = SceneUsing(content, replaced);
        }
        Write(replaced, damaged);

        const int outcome = Run(data, replaced, scene, number);
        ++outcomes[Name(outcome)];
        // Damaged content may be refused, and need not reach play; what comes from outside must.
        const bool fine =
            outcome == playable || (target.inContent && targetName == "content" &&
                                    (outcome == refused || outcome == notPlayable || outcome == errorsLogged));
        if (!fine) {
            const fs::path kept =
                work / "faults" / fmt::format("{}-{}{}", targetName, number, original.extension().string());
            Write(kept, damaged);
            fs::copy_file(work / "case.log", kept.string() + ".log", fs::copy_options::overwrite_existing);
            faults.push_back(fmt::format("case {} ({}, from {}): {}; kept as {}", number, Name(outcome),
                                         original.filename().string(), LastLine(work / "case.log"), kept.string()));
        }
        if (target.inContent) Write(replaced, Read(original));
    }

    void Report(int cases) const {
        for (const std::string& fault : faults) fmt::print("fault: {}\n", fault);
        nlohmann::json counts(outcomes);
        fmt::print(
            "{}\n",
            nlohmann::json{{"target", targetName}, {"cases", cases}, {"outcomes", counts}, {"faults", faults.size()}}
                .dump());
    }

    bool Clean() const { return faults.empty(); }

private:
    static std::string Name(int outcome) {
        switch (outcome) {
            case playable: return "playable";
            case refused: return "refused";
            case notPlayable: return "not_playable";
            case errorsLogged: return "errors_logged";
            case -1: return "hang";
            default:
                return outcome >= 128 ? fmt::format("crash (signal {})", outcome - 128)
                                      : fmt::format("exit {}", outcome);
        }
    }

    static std::string LastLine(const fs::path& log) {
        std::ifstream stream(log);
        std::string line, last, error;
        while (std::getline(stream, line)) {
            if (!line.empty()) last = line;
            if (error.empty() && (line.starts_with("error: ") || line.find("ERROR") != std::string::npos)) error = line;
        }
        return (error.empty() ? last : error).substr(0, 400);
    }

    /// The case in a process of its own, which a crash or a hang does not take down with the rest.
    int Run(const fs::path& data, const fs::path& damaged, const std::string& scene, int number) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no fork");
        if (child == 0) {
            const int log = open((work / "case.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            int outcome = notPlayable;
            try {
                outcome = PlayCase(targetName, data, content, damaged, scene, static_cast<std::uint64_t>(number),
                                   number % bootEvery == 0);
            } catch (const std::exception& fault) {
                fmt::print(stderr, "fuzz: a reader threw: {}\n", fault.what());
                outcome = refused;
            }
            std::fflush(nullptr);
            _exit(outcome);
        }
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (Clock::now() > end) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

    std::string targetName;
    fs::path work;
    fs::path content;
    fs::path sourceContent;
    std::uint64_t seed;
    double timeout;
    /// Every case is read; only one in so many is played as well.
    int bootEvery;
    Target target;
    std::map<std::string, int> outcomes;
    std::vector<std::string> faults;
};

} // namespace

int main(int argc, char** argv) {
    cxxopts::Options parser("fuzz", "Plays the game from damaged saves, remote configurations and content");
    // clang-format off
    parser.add_options()
        ("target", "prefs, remote, difficulty or content", cxxopts::value<std::string>())
        ("cases", "How many damaged texts", cxxopts::value<int>()->default_value("100"))
        ("seed", "The seed of the damage", cxxopts::value<std::uint64_t>()->default_value("1"))
        ("work", "A folder of its own, emptied first; the faults are kept there", cxxopts::value<std::string>())
        ("source", "The project's folder", cxxopts::value<std::string>()->default_value(TOPFLOOR_SOURCE_DIR))
        ("boot-every", "Play only one case in so many; the others are read alone", cxxopts::value<int>()->default_value("1"))
        ("timeout", "The longest a case may take, in seconds", cxxopts::value<double>()->default_value("60"));
    // clang-format on
    parser.parse_positional({"target"});
    try {
        const cxxopts::ParseResult options = parser.parse(argc, argv);
        Fuzzer fuzzer(options["target"].as<std::string>(), options["source"].as<std::string>(),
                      options["work"].as<std::string>(), options["seed"].as<std::uint64_t>(),
                      options["timeout"].as<double>(), options["boot-every"].as<int>());
        const int cases = options["cases"].as<int>();
        for (int number = 0; number < cases; ++number) fuzzer.Case(number);
        fuzzer.Report(cases);
        return fuzzer.Clean() ? 0 : 1;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "fuzz: {}\n", fault.what());
        return 2;
    }
}
