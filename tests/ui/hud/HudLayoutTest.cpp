#include <cstdlib>
#include <fstream>

#include "engine/content/AssetLibrary.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "support/EngineTest.h"
#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIController.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/hud/UIGoalCounter.h"
#include "ui/hud/UILevelProgessNode.h"

namespace topfloor {
namespace {

/// The range as the game opens it on a contract's second level, with every part of the display on that a level can show
/// at once.
class HudLayout : public EngineTest {
protected:
    void Open(glm::ivec2 size) {
        const char* pictures = std::getenv("TOPFLOOR_PICTURES");
        if (pictures) Services::Install<Window>(Window::Options{.size = size, .visible = false});
        Screen::SetSize(size.x, size.y);
        Write("assets/test/contract.yaml", R"(
            LevelPack:
              levelsQueue: [{scene: levels/range}, {scene: levels/range}, {scene: levels/range, overrideLevelType: Shop},
                            {scene: levels/range}, {scene: levels/range}, {scene: levels/range}]
        )");
        std::ofstream(DataDirectory() / "remote-config.json") << R"({"game_settings": {"meta_mode": 2}})";
        // Past the contract's first level, whose main menu waits for a tap.
        Prefs::SetInt(LevelManager::currentLevelKey, 1);
        Prefs::SetInt(LevelManager::currentPackKey, 4);
        Prefs::SetInt("G_Ammo", 7);
        ASSERT_TRUE(StartGameAt("levels/range"));
        // Past the first 2 s, in which no word of a kill streak shows.
        Play(2.1f);
        Named("GoalCounter").SetActive(true);
        Get<UIGoalCounter>("GoalCounter")->SetCounterText("6");
        const Ref<UILevelProgessNode> strip = UIController::instance->LevelProgressNode();
        strip->GetObject().SetActive(true);
        strip->Fade(true, false);
        strip->Build(*LoadAsset<LevelPack>("test/contract"), 2, 2, true, false, false);
        // The button and the shots belong to different kinds of play; the picture shows both.
        Named("WeaponButton").SetActive(true);
        Named("WeaponButton").FindChild("Button")->SetActive(true);
        UIConnector::GetGameMenu()->ShowComboKillWord("DOUBLE KILL!", {1, 0.8f, 0.2f, 1}, true);
        Play(0.6f);
        Use<Canvases>().UpdateLayouts();
        if (pictures) CaptureScreen(std::filesystem::path(pictures) / fmt::format("hud-{}x{}.png", size.x, size.y));
    }

    /// The corners of an element on the screen, lowest first.
    static std::pair<Vec2, Vec2> Box(std::string_view name) {
        const auto corners = Get<RectTransform>(name)->WorldCorners();
        return {Vec2(corners[0]), Vec2(corners[2])};
    }
};

TEST_F(HudLayout, ThePartsOfTheDisplayStayOnTheScreenAndClearOfOneAnotherFromThreeByFourToNineByTwentyOne) {
    const char* parts[] = {"GoalCounter", "AmmoCounter",  "CurrencyCounter", "Header",
                           "Row",         "WeaponButton", "HoldLabel",       "KillWords"};
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(540, 1260), glm::ivec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Open(size);
        for (const char* part : parts) {
            const auto [low, high] = Box(part);
            EXPECT_GE(low.x, 0) << part;
            EXPECT_GE(low.y, 0) << part;
            EXPECT_LE(high.x, size.x) << part;
            EXPECT_LE(high.y, size.y) << part;
            for (const char* other : parts) {
                if (std::string_view(other) <= part) continue;
                const auto [otherLow, otherHigh] = Box(other);
                const bool apart =
                    high.x <= otherLow.x || otherHigh.x <= low.x || high.y <= otherLow.y || otherHigh.y <= low.y;
                EXPECT_TRUE(apart) << part << " and " << other << " overlap";
            }
        }
        // The weapon button is a touch target of at least 130 canvas units.
        const auto [low, high] = Box("WeaponButton");
        const float unit = Named("Canvas").GetTransform().LocalScale().x;
        EXPECT_GE((high - low).x / unit, 130);
        Restart();
    }
}

} // namespace
} // namespace topfloor
