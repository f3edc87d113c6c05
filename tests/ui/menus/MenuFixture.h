#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Register.h"
#include "app/WakeOrder.h"
#include "economy/IngameSettings.h"
#include "economy/MusicPlayer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/RectTransform.h"

namespace topfloor {

/// The game's classes and content on a 1080 x 1920 screen, where canvas units are pixels. Scenes are a canvas with the
/// shipped screen templates, beside the timers and the kept audio root that every scene of the game has.
class MenuFixture : public InterfaceTest {
protected:
    MenuFixture() {
        RegisterGame(Use<ClassRegistry>());
        Use<Lifecycle>().SetWakeOrder(GameWakeOrder());
        UseScreen(1080, 1920);
        MusicPlayer::musicStarted = false;
        SingletonHaptic::hasHaptic = true;
        Write("sounds/test.yaml", R"(
            hum: {length: 1, loops: true, positional: false, voices: [{pitch: 110}]}
            click: {length: 0.1, voices: [{wave: Noise, decay: 0.05}]}
        )");
        Write("assets/test/pack.yaml", R"(
            AudioPack: {sounds: [{place: Music, clips: [test/hum]}, {place: UI_Button_Click, clips: [test/click]}]}
        )");
    }

    /// Writes a campaign of the tutorial's contract and a contract of five floors, each floor a scene of its own so
    /// that a load shows which floor comes next, and saves that the agent is on `floor` of the latter.
    void WriteContract(int floor) {
        std::string floors;
        for (int i = 0; i < 5; ++i) {
            Write(fmt::format("levels/floor_{}.yaml", i), fmt::format("- {{name: Floor{}}}", i));
            floors += fmt::format("{}{{scene: levels/floor_{}}}", i ? ", " : "", i);
        }
        Write("assets/campaign.yaml",
              "T0: {LevelPack: {levelsQueue: [{scene: levels/floor_0}]}}\n"
              "C1: {LevelPack: {levelsQueue: [" +
                  floors + R"(]}}
Flow:
  LevelsFlow:
    tutorLocationPack: {levels: [campaign/T0]}
    cycleLocationPacks: [{levels: [campaign/C1]}]
)");
        Prefs::SetInt("G_Current_Pack", 1);
        Prefs::SetInt("G_Current_Level", floor);
    }

    /// The level's objects that the death screen needs, for `LoadScreens`.
    static constexpr const char* levelObjects = R"(
        {name: Levels, LevelManager: {levelsFlows: [campaign/Flow]}},
        {name: Connector, GameConnector: {}},
        {name: End, LevelEndFunctions: {}})";

    /// A scene with these objects on a canvas, and `others` beside it; started.
    void LoadScreens(const std::string& screens, const std::string& others = "") {
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Audio, AudioManager: {audioPack: test/pack}, MusicPlayer: {}, IngameSettings: {}, SingletonHaptic: {},
             children: [{name: E0, AudioSource: {}, AudioEmitter: {}}, {name: E1, AudioSource: {}, AudioEmitter: {}}]},
            {name: Canvas, RectTransform: {}, Canvas: {referenceResolution: [1080, 1920], expand: true},
             children: [)" +
                  screens + "]}" + (others.empty() ? "" : ", " + others) + "]");
        Step();
    }

    /// The object at a path of names, such as "Settings/Gear": the first of the first name anywhere, then each name
    /// among the children of the one before.
    static SceneObject& At(std::string_view path) {
        std::size_t slash = path.find('/');
        SceneObject* object = &Named(path.substr(0, slash));
        while (slash != std::string_view::npos) {
            path.remove_prefix(slash + 1);
            slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            SceneObject* child = nullptr;
            for (const Ref<Transform>& below : object->GetTransform().Children()) {
                if (below->Name() == name) child = &below->GetObject();
            }
            if (!child) throw std::invalid_argument(fmt::format("{} has no child named {}", object->Name(), name));
            object = child;
        }
        return *object;
    }
    template <class T>
    static Ref<T> GetAt(std::string_view path) {
        return At(path).GetComponent<T>();
    }
    static bool Active(std::string_view path) { return At(path).IsActive(); }

    /// Taps the middle of the element at the path.
    void TapOn(std::string_view path) {
        const auto corners = GetAt<RectTransform>(path)->WorldCorners();
        Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }

    std::vector<nlohmann::json> Analytics() const {
        std::ifstream stream(DataDirectory() / "analytics.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(stream, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

} // namespace topfloor
