#pragma once

#include <fstream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Register.h"
#include "app/WakeOrder.h"
#include "combat/Damageable.h"
#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "flow/modes/GameModeController.h"
#include "flow/startup/CoreSceneLoader.h"
#include "sdk/Sdk.h"
#include "support/EngineTest.h"

namespace topfloor {

/// The plainest exit: it leaves at once when the agent is inside, unless it is held.
class PlainExit : public LevelEndNode {
public:
    void RiseManually() override { LevelEnding(); }

protected:
    void SetupAfterEnterEvent() override {
        if (!ManualRise) LevelEnding();
    }
    void SetupOnFailedEnter(const std::string&) override {}
    void UpdateActivity() override {}
};

/// A campaign of one tutorial contract of three levels and a cycle of two contracts, every level the same two small
/// rooms: the agent and the exit in one, two guards that only stand in the other, behind a wall, out of the agent's
/// reach. The second guard takes two blows. The first contract's second level is a shop room, the second contract's
/// second level its boss's. The second level of the first contract is a shop room.
class SmallCampaign : public EngineTest {
protected:
    /// `gameSettings`, when given, is the remote configuration's game settings, which the SDK reads as it starts.
    explicit SmallCampaign(std::string_view gameSettings = {}) {
        RegisterGame(Use<ClassRegistry>());
        Register<PlainExit>();
        Use<Lifecycle>().SetWakeOrder(GameWakeOrder());
        if (!gameSettings.empty()) {
            std::ofstream(DataDirectory() / "remote-config.json") << R"({"game_settings": )" << gameSettings << "}";
        }
        Sdk::Initialize("");
        CoreSceneLoader::Init();
        Write("assets/flowtest.yaml", R"(
Tutor: {LevelPack: {levelsQueue: [{scene: levels/flowtest}, {scene: levels/flowtest}, {scene: levels/flowtest}]}}
First:
  LevelPack:
    levelsQueue: [{scene: levels/flowtest}, {scene: levels/flowtest, overrideLevelType: Shop}, {scene: levels/flowtest}]
Second: {LevelPack: {levelsQueue: [{scene: levels/flowtest}, {scene: levels/flowtest, overrideLevelType: Boss}]}}
Flow:
  LevelsFlow:
    tutorLocationPack: {levels: [flowtest/Tutor]}
    cycleLocationPacks: [{levels: [flowtest/First, flowtest/Second]}]
)");
        Write("levels/flowtest.yaml", R"(
- name: Floor
  FloorPlan:
    cellSize: 1
    legend: {"#": Wall, ".": {make: Floor, pattern: 0}}
    plan: |
      ###########
      #...#.....#
      #...#.....#
      #...#.....#
      ###########
- template: level/level
  overrides:
    Agent: {at: [1.5, 0, 1.5]}
    Flow: {LevelManager: {levelsFlows: [flowtest/Flow]}}
- {name: Exit, at: [2.5, 0, 3.5], PlainExit: {}}
- {template: enemies/guard, name: GuardA, at: [7.5, 0, 2.5], turn: 90}
- {template: enemies/guard, name: GuardB, at: [9.5, 0, 1.5], turn: 90, Damageable: {health: 2}}
)");
    }

    /// Opens the room at the saved contract and level, and plays until the level's start has run.
    void Open(int pack, int level) {
        Prefs::SetInt(LevelManager::currentPackKey, pack);
        Prefs::SetInt(LevelManager::currentLevelKey, level);
        Reopen();
    }

    /// Writes levels/NAME: a walled room of `width` by `depth` floor cells of 1 (the first at (1, 1)), the level
    /// template on this campaign with the agent at `agent` and `flow` added to its `Flow` object's overrides, and then
    /// `objects`, entries of the scene's list.
    void WriteRoom(std::string_view name, int width, int depth, Vec3 agent, std::string_view objects,
                   std::string_view flow = {}) {
        const std::string wall = "      " + std::string(static_cast<std::size_t>(width + 2), '#') + "\n";
        std::string plan = wall;
        for (int row = 0; row < depth; ++row)
            plan += "      #" + std::string(static_cast<std::size_t>(width), '.') + "#\n";
        plan += wall;
        Write(fmt::format("levels/{}.yaml", name), fmt::format(R"(
- name: Floor
  FloorPlan:
    cellSize: 1
    legend: {{"#": Wall, ".": {{make: Floor, pattern: 0}}}}
    plan: |
{}- template: level/level
  overrides:
    Agent: {{at: [{}, 0, {}]}}
    Flow: {{LevelManager: {{levelsFlows: [flowtest/Flow]}}{}}}
{})",
                                                               plan, agent.x, agent.z, flow, objects));
    }

    /// Opens levels/NAME as level `level` of contract `pack`, with the contract's offer taken, and says whether its
    /// level started.
    bool OpenRoom(std::string_view name, int pack, int level) {
        Prefs::SetInt(LevelManager::currentPackKey, pack);
        Prefs::SetInt(LevelManager::currentLevelKey, level);
        TakeTheOffer();
        Scenes::Load(fmt::format("levels/{}", name));
        return NextSceneLoaded();
    }

    /// Counts the contract's offer as taken at its first level, so that the main menu does not come before it.
    static void TakeTheOffer() { Prefs::SetInt(LevelManager::proposalLevelKey, 0); }

    /// Loads the room again, at what is saved.
    void Reopen() {
        Scenes::Load("levels/flowtest");
        ASSERT_TRUE(NextSceneLoaded());
    }

    /// Waits for the next level's scene, which a level end asks for, to start its level.
    bool NextSceneLoaded(float timeout = 5) {
        const Ref<GameModeController> old = GameModeController::instance;
        return PlayUntil(
            [old] {
                const Ref<GameModeController>& now = GameModeController::instance;
                return now && now != old && now->Active();
            },
            timeout);
    }

    static void Kill(std::string_view guard) {
        Get<Damageable>(guard)->DoDamage(Get<Damageable>(guard)->Health(), {1, 0, 0}, {1, 0, 0});
    }

    std::vector<nlohmann::json> Analytics(std::string_view event) const {
        std::ifstream stream(DataDirectory() / "analytics.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(stream, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["event"] == event) lines.push_back(std::move(entry));
        }
        return lines;
    }

    /// Plays until the object at the end of the path is shown and its button can be pressed, then taps its middle.
    bool TapWhenReady(std::string_view path, float timeout = 8) {
        Ref<Button> button;
        const bool ready = PlayUntil(
            [&] {
                const Ref<SceneObject> object = FindObject(path);
                button = object ? object->GetComponent<Button>() : nullptr;
                return button && button->GetObject().IsActive() && button->IsEnabled() && button->IsInteractable();
            },
            timeout);
        if (!ready) return false;
        // Let a popping button settle before the tap, as a player's eye would.
        Play(0.5f);
        const auto corners = button->GetComponent<RectTransform>()->WorldCorners();
        Input::PressFinger(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Step();
        Input::ReleaseFinger(0);
        Step();
        return true;
    }
};

} // namespace topfloor
