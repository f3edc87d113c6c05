/*
 * Stages a chain of barrel explosions in a furnished office corner and checks the wreckage, the
 * dead guard and the coins collected. It loads the shipped templates and not small test ones, so
 * it also shows that they work together. The window is installed first, then the classes are
 * registered, and only then is the scene loaded. On request the test saves pictures of its stages;
 * the checks are the same either way.
 */
#include <fmt/format.h>

#include "ai/Register.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "combat/props/BreakableWall.h"
#include "combat/props/ExplosiveBarrel.h"
#include "combat/props/GlassScript.h"
#include "combat/props/PropsScript.h"
#include "economy/Register.h"
#include "economy/money/CoinDrop.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "flow/Register.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/hud/Register.h"
#include "ui/hud/UIGameMenu.h"

namespace topfloor {
namespace {

/// A corner of an office with every kind of breakable prop, coins and the agent with its bars, seen as the game sees
/// a level; the shipped templates as they are.
class PropsShowcase : public EngineTest {
protected:
    // The window is opened at this size and the pictures are saved with it, so the pixels read
    // back always fit the image.
    static constexpr glm::ivec2 size{540, 960};

    PropsShowcase() {
        // The window stays hidden, but it has to exist because Picture reads its pixels from it.
        Services::Install<Window>(Window::Options{.size = size, .visible = false});
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        RegisterFlow(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        // The positions decide the outcome. B1 stands about 1.1 m from B0 and B2 about 1.6 m, so
        // both are close to the first blast. The guard is about 3 m from B0 but only 1.4 m from
        // B2, which makes the third barrel the one that threatens him. Moving any of these can
        // break the checks below.
        std::string scene = R"([
            {name: Timers, SingletonTimer: {}},
            {name: Connector, GameConnector: {}},
            {name: Registry, EnemyCollection: {}},
            {template: enemies/data_manager},
            {template: enemies/guard, name: Victim, at: [-1.4, 0, 4.3], turn: 200},
            {name: Adder, MoneyAdder: {currencyNode: Panel}},
            {name: Sun, turn: [52, -35, 0], Light: {}},
            {name: MainCamera, at: [0, 11.5, -3.6], turn: [55, 0, 0], Camera: {fieldOfView: 40,
             backgroundColor: 9fc4e8}},
            {name: Floor, at: [0, -0.5, 5], BoxCollider: {size: [20, 1, 30]}},
            {name: Agent, at: [0, 0, 1.2], layer: Character, Character: {}, Rigidbody: {useGravity: false,
             isKinematic: true}, CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8},
             children: [{template: people/humanoid, name: Figure},
                        {template: hud/health_bar}, {template: hud/overhead_text}]},
            {template: props/glass, at: [-1.2, 0, 9.2]},
            {template: props/glass, name: Glass2, at: [0.8, 0, 9.2]},
            {template: props/breakable_wall, at: [2.6, 0, 6.5], turn: 90},
            {template: props/desk, at: [-1.8, 0, 6.8], turn: 180},
            {template: props/chair, at: [-1.7, 0, 7.6], turn: 170},
            {template: props/cabinet, at: [-3, 0, 8.6]},
            {template: props/plant, at: [2.9, 0, 9]},
            {template: props/cooler, at: [-3, 0, 4.5], turn: 90},
            {template: props/balloon, at: [1, 0, 4.2]},
            {template: props/balloon, name: Balloon2, at: [1.5, 0, 4.6]},
            {template: props/barrel, name: B0, at: [0.6, 0, 6.5]},
            {template: props/barrel, name: B1, at: [1.5, 0, 7.2]},
            {template: props/barrel, name: B2, at: [-0.6, 0, 5.4]},
            {template: money/pile, at: [-1.8, 0, 3]},
            {template: money/line, at: [3, 0, 0.5]},
            {name: Canvas, RectTransform: {}, Canvas: {}, children: [
                {template: hud/currency_counter}, {template: hud/timers}, {template: hud/game_menu}]}])";
        LoadScene(scene);
        RenderSettings::SetFog(true);
        RenderSettings::SetFogColor({0.72f, 0.82f, 0.92f});
        RenderSettings::SetFogStartDistance(20);
        RenderSettings::SetFogEndDistance(90);
        Step();
    }

    void Picture(const std::string& name) {
        // Without the environment variable nothing is read back or written, so an ordinary run
        // leaves no files.
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR")) {
            SavePng(std::string(directory) + "/" + name + ".png", size, Use<Window>().ReadPixels());
        }
    }
};

TEST_F(PropsShowcase, ABarrelSetsOffItsNeighboursAndWrecksTheCornerAndTheCoinsReachTheAgent) {
    // The bar is set by hand for the picture; no damage is dealt to the agent here.
    Get<HealthBarUI>("HealthBar")->UpdateHealth(0.7f, 0.4f);
    Get<UIGameMenu>("GameMenu")->Appear();
    Play(0.5f);
    Picture("props-before");

    Get<ExplosiveBarrel>("B0")->Hit(1, {0, 0, 1}, {0, 0, 1});
    Play(0.1f);
    Picture("props-blast");
    // Together with the 0.1 s before, this gives the neighbours 0.6 s to go off and do their own
    // damage before anything is checked.
    Play(0.5f);
    Picture("props-chain");
    EXPECT_TRUE(Get<ExplosiveBarrel>("B1")->Broken());
    EXPECT_TRUE(Get<ExplosiveBarrel>("B2")->Broken());
    EXPECT_TRUE(Get<BreakableWall>("Plaster")->Broken());
    EXPECT_TRUE(Get<PropsScript>("Desk")->Broken());
    EXPECT_TRUE(Get<Damageable>("Victim")->Died()) << "the guard beside the third drum";

    // The agent walks up to the heap of coins; the thrown ones come to it wherever it is.
    ASSERT_TRUE(PlayUntil(
        [] {
            Transform& agent = Named("Agent").GetTransform();
            agent.SetPosition(agent.Position() + Vec3(-0.03f, 0, 0.03f));
            return agent.Position().x < -1.8f;
        },
        5));
    // The last coins need time to reach the agent and be counted before the totals are read.
    Play(2);
    Picture("props-after");
    EXPECT_GT(Prefs::GetInt("G_Money"), 10);
    // The number on screen has to agree with the stored sum, so a counter that lags behind the
    // money fails here.
    EXPECT_EQ(Get<Text>("Number")->GetText(), std::to_string(Prefs::GetInt("G_Money")));
}

} // namespace
} // namespace topfloor
