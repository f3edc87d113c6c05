/*
 * Boots the whole game into a tower level and works the developer panel as a person would, by
 * fingers, F12, sliders and switches, or by calling its button handlers. Launch seeds the
 * preferences and starts the game, and PlayInto then plays on until the wanted level has begun.
 * The tests look at three places that must agree: the live scene objects, the panel's own state
 * and the saved "dbg" preferences. Handlers that change the scene only ask for it, so a test
 * applies the engine's scene requests before it looks at the new scene.
 */
#include <string>

#include "ai/EnemyFSM.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "ai/senses/FieldOfView.h"
#include "ai/tuning/DataManager.h"
#include "app/Game.h"
#include "combat/perks/StealthPerk.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/PlayerControls2.h"
#include "combat/props/EffectsOnDamage.h"
#include "combat/props/LootOnDeath.h"
#include "combat/props/PropsScript.h"
#include "combat/weapons/WeaponGameplay.h"
#include "economy/MusicPlayer.h"
#include "economy/PlayerInventory.h"
#include "economy/outfits/OutfitsContainer.h"
#include "economy/outfits/OutfitsManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "support/EngineTest.h"
#include "ui/debug/DebugUI.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/hud/UIConnector.h"

namespace topfloor {
namespace {

/// The office tower's first floor, launched as a player or as a developer, with the panel of the core scene.
class DeveloperPanel : public EngineTest {
protected:
    // Restart comes first and the preferences are written before StartGame, because the game reads
    // at its start which level and perk to use. Pack 1, level 0 is what leads to levels/tower_1. A
    // perk id goes into slot 0 of the perk preferences, and an empty one leaves that slot alone.
    void Launch(bool developer, std::string_view perk = {}, glm::ivec2 screen = {1080, 1920}) {
        Restart([developer](LaunchSettings& settings) { settings.developer = developer; });
        Screen::SetSize(screen.x, screen.y);
        if (!perk.empty()) Prefs::SetString(std::string(PlayerInventory::PREF_PERKS) + "0", std::string(perk));
        Prefs::SetInt(std::string(LevelManager::currentPackKey), 1);
        Prefs::SetInt(std::string(LevelManager::currentLevelKey), 0);
        Prefs::SetInt(std::string(LevelManager::proposalLevelKey), 0);
        Prefs::SetInt("G_Benchmark_Needed", 0);
        Prefs::SetInt("rateus_showed", 1);
        StartGame();
        engine->ApplySceneRequests();
        ASSERT_TRUE(PlayInto("levels/tower_1")) << "the game is in " << Scenes::Active()->Path();
    }

    /// Plays until `scene` is active and its level has begun.
    bool PlayInto(const std::string& scene) {
        return PlayUntil(
            [&scene] {
                // The order of the tests matters: LevelStart::instance may be null while no level
                // is running, and the short circuit keeps GameStarted from being called on it.
                return Scenes::Active()->Path() == scene && LevelStart::instance && LevelStart::instance->GameStarted();
            },
            20);
    }

    // The panel is asked for anew at every call, so a test that has changed scenes does not hold
    // on to the previous level's panel.
    static Ref<DebugUI> Panel() { return UIConnector::GetDebugUI(); }
    static bool PanelAwake() { return Panel()->GetObject().IsActive(); }
    static bool ControlsOn() { return GameConnector::PlayerControls()->IsEnabled(); }

    /// Lays `fingers` fingers on the screen one frame after another, and lifts them together.
    void Tap(int fingers) {
        // A step after each press makes the fingers arrive in separate frames. Four of them land
        // at x = 100, 220, 340 and 460, all within the narrowest screen used here, 540 wide.
        for (int finger = 0; finger < fingers; ++finger) {
            Input::PressFinger(finger, Vec2(100 + 120 * finger, 300));
            Step();
        }
        // No step runs between the releases, so the fingers leave within one frame and the gesture
        // ends as a whole.
        for (int finger = 0; finger < fingers; ++finger) Input::ReleaseFinger(finger);
        Step(2);
    }

    // Press and release get a frame each, so one call is one complete stroke and toggles the panel
    // once.
    void StrikeF12() {
        Input::PressKey(Key::F12);
        Step();
        Input::ReleaseKey(Key::F12);
        Step();
    }

    /// How far the floor's riflemen see, which the difficulty row sets.
    static float RiflemanSight() {
        // The first cone whose enemy is a "Rifleman" speaks for them all. Every cone visited
        // before it must have an EnemyFSM on the same object, since its ID is read without a null
        // check.
        for (const Ref<ConeTargetingFSM>& cone : FindComponents<ConeTargetingFSM>()) {
            if (cone->GetComponent<EnemyFSM>()->ID() == "Rifleman") return cone->GetDistance();
        }
        // Without a rifleman both readings of the difficulty test would be 0, and its check that
        // the two rows differ would fail instead of passing by accident.
        return 0;
    }
};

TEST_F(DeveloperPanel, APlayersRunHasThePanelSwitchedOffSoNeitherF12NorFourFingersOpenIt) {
    Launch(false);
    ASSERT_TRUE(Panel());
    EXPECT_FALSE(PanelAwake());
    EXPECT_FALSE(Input::MultiTouchEnabled()) << "a player's fingers go one at a time";
    StrikeF12();
    // Several fingers are allowed by hand here, so that the tap fails to open the panel because
    // the panel is off and not because the input drops the extra fingers.
    Input::SetMultiTouchEnabled(true);
    Tap(4);
    EXPECT_FALSE(PanelAwake());
    EXPECT_FALSE(Panel()->IsOpen());
    EXPECT_TRUE(ControlsOn());
    EXPECT_FALSE(Prefs::HasKey("dbgCamAngle")) << "a player's store never holds the panel's settings";

    // Nor in a scene without a level, where no registry wakes.
    Scenes::Load("scenes/workshop");
    engine->ApplySceneRequests();
    Step();
    ASSERT_EQ(Scenes::Active()->Path(), "scenes/workshop");
    EXPECT_TRUE(FindComponents<DebugUI>().empty());
}

TEST_F(DeveloperPanel, TheFourthFingerOrF12OpensThePanelAndTakesTheTouchControlsAwayUntilItCloses) {
    Launch(true);
    ASSERT_TRUE(PanelAwake());
    EXPECT_TRUE(Input::MultiTouchEnabled()) << "the panel's gesture needs several fingers";
    EXPECT_FALSE(Panel()->IsOpen()) << "it starts hidden";

    Tap(3);
    EXPECT_FALSE(Panel()->IsOpen()) << "three fingers do nothing";
    EXPECT_TRUE(ControlsOn());

    // The same gesture opens and closes, and at each check the touch controls are in the opposite
    // state to the panel.
    Tap(4);
    EXPECT_TRUE(Panel()->IsOpen());
    EXPECT_FALSE(ControlsOn());
    Tap(4);
    EXPECT_FALSE(Panel()->IsOpen());
    EXPECT_TRUE(ControlsOn());

    StrikeF12();
    EXPECT_TRUE(Panel()->IsOpen()) << "at a desk, F12 stands for the four fingers";
    EXPECT_FALSE(ControlsOn());
    StrikeF12();
    EXPECT_FALSE(Panel()->IsOpen());
    EXPECT_TRUE(ControlsOn());
}

TEST_F(DeveloperPanel, EveryControlOfTheOpenPanelStaysOnTheScreenAndClearOfTheOthersOnOrdinaryAndTallPhones) {
    // The sizes have the proportions 9:16, 9:19.5 and 9:21 at one width, so only the height
    // varies. The game is launched afresh for each.
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(540, 1170), glm::ivec2(540, 1260)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Launch(true, {}, size);
        StrikeF12();
        // The layout is brought up to date here because the corners are read straight afterwards.
        Use<Canvases>().UpdateLayouts();
        const std::vector<Ref<Selectable>> controls = Named("Window").GetComponentsInChildren<Selectable>();
        ASSERT_EQ(controls.size(), 23u) << "five sliders, seven switches and eleven buttons";
        std::vector<std::pair<Vec2, Vec2>> boxes;
        for (const Ref<Selectable>& control : controls) {
            // Corners 0 and 2 are opposite ones, the lower and the upper end of the box on both
            // axes. They are compared directly with the screen size in pixels.
            const auto corners = RectOf(*control).WorldCorners();
            boxes.emplace_back(Vec2(corners[0]), Vec2(corners[2]));
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const std::string& name = controls[i]->GetObject().Name();
            const auto [low, high] = boxes[i];
            EXPECT_GE(low.x, 0) << name;
            EXPECT_GE(low.y, 0) << name;
            EXPECT_LE(high.x, size.x) << name;
            EXPECT_LE(high.y, size.y) << name;
            // Starting at i + 1 takes each pair once, 253 pairs for 23 controls.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                // Two boxes are apart when one ends before the other begins on at least one axis.
                // Touching counts as apart: 10 to 50 and 50 to 90 do not overlap.
                const bool apart = boxes[i].second.x <= boxes[j].first.x || boxes[j].second.x <= boxes[i].first.x ||
                                   boxes[i].second.y <= boxes[j].first.y || boxes[j].second.y <= boxes[i].first.y;
                EXPECT_TRUE(apart) << name << " and " << controls[j]->GetObject().Name();
            }
        }
    }
}

TEST_F(DeveloperPanel, TheCameraTakesTheFirstRunAnglesAndAfterResetStateTheResetOnesInEveryLevel) {
    Launch(true);
    EXPECT_FLOAT_EQ(CameraController2::instance->ang0, 45);
    EXPECT_FLOAT_EQ(CameraController2::instance->angX, 1);
    EXPECT_FLOAT_EQ(CameraController2::instance->shiftDistanceMultiplier, 1);

    // ResetState asks for the same level again, so the camera checked below is a newly loaded one
    // that took its angles from the reset record.
    Panel()->ResetState();
    engine->ApplySceneRequests();
    ASSERT_TRUE(PlayInto("levels/tower_1")) << "the scene is loaded again";
    EXPECT_FLOAT_EQ(CameraController2::instance->ang0, 54.7f);
    EXPECT_FLOAT_EQ(CameraController2::instance->angX, 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("dbgCamAngle"), 54.7f);
    EXPECT_EQ(Prefs::GetInt("dbgSkinIndex"), -1);

    // The record is the camera of later runs, whether or not the panel is opened.
    Restart([](LaunchSettings& settings) { settings.developer = true; });
    StartGame();
    engine->ApplySceneRequests();
    ASSERT_TRUE(PlayInto("levels/tower_1"));
    // Getting 54.7 and not the first-run 45 shows that the record outlives a restart.
    EXPECT_FLOAT_EQ(CameraController2::instance->ang0, 54.7f);
}

TEST_F(DeveloperPanel, SavedIndexesOutsideTheirListsAreBroughtBackWithinThem) {
    Restart();
    // One index lies above its list and two lie below. The skin list begins at -1 and the other
    // two at 0, so the lower bounds differ.
    Prefs::SetInt("dbgStealthIndex", 9);
    Prefs::SetInt("dbgSkinIndex", -7);
    Prefs::SetInt("dbgSceneIndex", -3);
    Prefs::Save();
    Launch(true);
    EXPECT_EQ(DebugUI::state.stealthIndex, 1) << "the last of two stealth models";
    EXPECT_EQ(DebugUI::state.skinIndex, -1) << "the first ordinary skin";
    EXPECT_EQ(DebugUI::state.sceneIndex, 0) << "the loader";

    // The corrected index is also the starting point of the next move: 0 goes on to 1, the range.
    Panel()->NextScene();
    engine->ApplySceneRequests();
    EXPECT_EQ(Scenes::Active()->Path(), "levels/range");
}

TEST_F(DeveloperPanel, NextDifficultyGoesRoundAfterElevenAndTheEnemiesOnTheFloorTakeTheRowAtOnce) {
    Launch(true);
    ASSERT_EQ(DataManager::instance->Difficulty(), 0);
    const float sightAtRow0 = RiflemanSight();
    // Rows run from 0 to 11, so eleven presses reach the last one and the twelfth returns to 0.
    for (int press = 0; press < 11; ++press) Panel()->NextDifficulty();
    EXPECT_EQ(DataManager::instance->Difficulty(), 11);
    // No step runs between the presses and this reading, so NextDifficulty itself has to set up
    // the enemies again.
    const float sightAtRow11 = RiflemanSight();
    EXPECT_NE(sightAtRow11, sightAtRow0) << "the riflemen were set up again with the last row";
    EXPECT_EQ(Named("DifficultyValue").GetComponent<Text>()->GetText(), "11");

    Panel()->NextDifficulty();
    EXPECT_EQ(DataManager::instance->Difficulty(), 0);
    EXPECT_FLOAT_EQ(RiflemanSight(), sightAtRow0);
}

TEST_F(DeveloperPanel, EachSwitchTakesItsPartAwayAtOnceBringsItBackAndIsSaved) {
    Launch(true);
    // all_of is true for an empty list, so without cones or props their switches would seem to
    // hide nothing. These two checks stop the test earlier, with the real cause.
    ASSERT_FALSE(FindComponents<FieldOfView>().empty());
    ASSERT_FALSE(FindComponents<PropsScript>().empty());
    const auto all = [](auto components, auto shown) { return std::ranges::all_of(components, shown); };
    // The predicate searches the scene anew at each call, since it is asked three times per
    // switch: before, after off and after on.
    struct Case {
        const char* control;
        const char* key;
        std::function<bool()> shown;
    };
    // Parts are hidden in different ways, and each predicate looks at its own: the alpha of a
    // canvas group, the active flag of an object or the enabled flag of a component. Search::All
    // is needed where the object itself goes inactive, or it could not be found while it is off.
    const Case cases[] = {
        {"ShowUI", "dbgShowUI", [] { return Named("Hud").GetComponent<CanvasGroup>()->Alpha() == 1; }},
        {"ShowPlayerUI", "dbgShowPlayerUI",
         [] { return FindComponent<HealthBarUI>(Search::All)->GetObject().IsActiveSelf(); }},
        {"ShowJoystick", "dbgShowJoystick", [] { return Named("Joystick").GetComponent<CanvasGroup>()->Alpha() == 1; }},
        {"ShowCones", "dbgShowCone",
         [&] {
             return all(FindComponents<FieldOfView>(),
                        [](const Ref<FieldOfView>& cone) { return cone->GetComponent<MeshRenderer>()->IsEnabled(); });
         }},
        {"ShowBlood", "dbgShowBlood",
         [&] {
             return all(FindComponents<EffectsOnDamage>(Search::All),
                        [](const Ref<EffectsOnDamage>& blood) { return blood->IsEnabled(); });
         }},
        {"ShowFurniture", "dbgShowFurniture",
         [&] {
             return all(FindComponents<PropsScript>(Search::All), [](const Ref<PropsScript>& prop) {
                 // Furniture is switched by its parent group where it has one, so the prop's own
                 // flag is read only for a prop without a parent.
                 const Ref<Transform> group = prop->GetTransform().Parent();
                 return (group ? group->GetObject() : prop->GetObject()).IsActiveSelf();
             });
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.control);
        const Ref<Toggle> control = Named(each.control).GetComponent<Toggle>();
        EXPECT_TRUE(each.shown());
        control->SetIsOn(false);
        EXPECT_FALSE(each.shown());
        // The default of -1 tells a missing key from a saved 0.
        EXPECT_EQ(Prefs::GetInt(each.key, -1), 0);
        control->SetIsOn(true);
        EXPECT_TRUE(each.shown());
        EXPECT_EQ(Prefs::GetInt(each.key, -1), 1);
    }

    // Setting the slider's value is enough to run the panel's handler; the camera and the
    // preference are checked without a step.
    Panel()->GetObject().FindChild("Window/Distance/Slider")->GetComponent<Slider>()->SetValue(1.5f);
    EXPECT_FLOAT_EQ(CameraController2::instance->shiftDistanceMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("dbgCamDistance"), 1.5f);
    Panel()->GetObject().FindChild("Window/Coins/Slider")->GetComponent<Slider>()->SetValue(3);
    for (const Ref<LootOnDeath>& loot : FindComponents<LootOnDeath>(Search::All)) {
        EXPECT_FLOAT_EQ(loot->CoinsMultiplier, 3);
    }
    EXPECT_FLOAT_EQ(Prefs::GetFloat("dbgCoinsMult"), 3);
}

TEST_F(DeveloperPanel, TheReachSliderLengthensTheWeaponInHandAndTheNextWeaponToo) {
    Launch(true);
    const Ref<AttackerModule>& attacker = GameConnector::PlayerAttacker();
    // This reference is kept so that the weapon after NextWeapon can be compared with it.
    const Ref<WeaponGameplay> first = attacker->Weapon();
    ASSERT_TRUE(first);
    Named("Reach").FindChild("Slider")->GetComponent<Slider>()->SetValue(2);
    EXPECT_FLOAT_EQ(first->AttackDistanceK, 2);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("dbgWeaponRangeMult"), 2);

    Panel()->NextWeapon();
    Step();
    ASSERT_TRUE(attacker->Weapon());
    EXPECT_NE(attacker->Weapon(), first) << "the agent holds the catalogue's next weapon";
    // The slider has not moved since the change, so the factor 2 was carried over to the new
    // weapon.
    EXPECT_FLOAT_EQ(attacker->Weapon()->AttackDistanceK, 2);
}

TEST_F(DeveloperPanel, TheAgentsStealthPerkWearsTheSavedStealthModelAndEachNextOneInTurn) {
    Launch(true, "perkStealth");
    const Ref<StealthPerk> stealth = PlayerInventory::instance->GetPerk<StealthPerk>();
    ASSERT_TRUE(stealth);
    ASSERT_EQ(Panel()->GetStealthPerk(), stealth) << "found under the perks once the core scene came";
    EXPECT_EQ(stealth->stealthTemplate->Name(), "Office Plant") << "the saved model, not the perk's own";
    // The agent starts on model 0. With two models the second press comes back to it, which covers
    // the wrap-around.
    const struct {
        int index;
        const char* model;
    } steps[] = {{1, "Chair"}, {0, "Office Plant"}};
    for (const auto& step : steps) {
        Panel()->NextStealthObject();
        EXPECT_EQ(DebugUI::state.stealthIndex, step.index);
        EXPECT_EQ(Prefs::GetInt("dbgStealthIndex"), step.index);
        EXPECT_EQ(stealth->stealthTemplate->Name(), step.model);
        EXPECT_EQ(Named("NextStealth").FindChild("Face")->FindChild("Label")->GetComponent<Text>()->GetText(),
                  "Next stealth model (" + std::to_string(step.index) + ")");
    }
}

TEST_F(DeveloperPanel, NextMarketingSkinWearsEachMarketingSkinInTurnThenTheFirstOrdinaryOne) {
    Launch(true);
    const OutfitsContainer& outfits = *OutfitsManager::instance->container;
    // The steps below index both marketing skins, so the size is asserted first.
    ASSERT_EQ(outfits.skinsForMarketing.size(), 2u);
    // Index -1 stands for the first ordinary skin. From there the presses give 0, 1, -1 and 0
    // again, and the fourth step shows that the round starts over.
    const struct {
        int index;
        Ref<PlayerSkin> skin;
    } steps[] = {{0, outfits.skinsForMarketing[0]},
                 {1, outfits.skinsForMarketing[1]},
                 {-1, outfits.skins[0]},
                 {0, outfits.skinsForMarketing[0]}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.index);
        Panel()->NextMarketingSkin();
        EXPECT_EQ(DebugUI::state.skinIndex, step.index);
        EXPECT_EQ(Prefs::GetInt("dbgSkinIndex"), step.index);
        EXPECT_EQ(OutfitsManager::instance->GetSelectedSkin(), step.skin);
        EXPECT_EQ(Named("NextSkin").FindChild("Face")->FindChild("Label")->GetComponent<Text>()->GetText(),
                  "Next skin (" + std::to_string(step.index) + ")");
    }
}

TEST_F(DeveloperPanel, NextSceneReachesEachDeveloperSceneAndThenTheLoader) {
    Launch(true);
    Panel()->NextScene();
    ASSERT_TRUE(PlayInto("levels/range"));
    EXPECT_EQ(Prefs::GetInt("dbgSceneIndex"), 1);
    ASSERT_TRUE(PanelAwake()) << "the range is a level, with the panel";
    EXPECT_EQ(Named("SceneName").GetComponent<Text>()->GetText(), "SCENE: range");

    // The scenes without a level have the panel too, on its own canvas, and go on from there.
    const struct {
        // These rooms follow the range at index 1. After the last one, index 4, the next press
        // returns to 0, the loader.
        std::string_view scene;
        int index;
    } rooms[] = {{"scenes/workshop", 2}, {"scenes/chest_room", 3}, {"scenes/customise", 4}};
    Ref<DebugUI> panel = Panel();
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.scene);
        panel->NextScene();
        engine->ApplySceneRequests();
        Step();
        ASSERT_EQ(Scenes::Active()->Path(), room.scene);
        EXPECT_EQ(Prefs::GetInt("dbgSceneIndex"), room.index);
        const std::vector<Ref<DebugUI>> panels = FindComponents<DebugUI>();
        ASSERT_EQ(panels.size(), 1u);
        // Each scene brings its own panel, so the handle is replaced before the next press; the
        // old one belongs to the scene just left.
        panel = panels.front();
        StrikeF12();
        EXPECT_TRUE(panel->IsOpen());
    }

    panel->NextScene();
    engine->ApplySceneRequests();
    EXPECT_EQ(Scenes::Active()->Path(), "scenes/boot");
    EXPECT_EQ(Prefs::GetInt("dbgSceneIndex"), 0);
    EXPECT_TRUE(PlayInto("levels/tower_1")) << "the loader boots into the saved level, as at a launch";
}

TEST_F(DeveloperPanel, ResetGameForgetsTheProgressAndBootsIntoTheTutorial) {
    Launch(true);
    Panel()->AddMoney();
    Panel()->ResetGame();
    // The key was written by Launch. It is checked before the scene request is applied, so the
    // store is seen as ResetGame left it.
    EXPECT_FALSE(Prefs::HasKey(LevelManager::currentPackKey));
    engine->ApplySceneRequests();
    EXPECT_EQ(Scenes::Active()->Path(), "scenes/boot");
    // With pack 1, level 0 still saved, the loader would have led to levels/tower_1, as in the
    // test before; the tutorial is where it goes with that progress gone.
    EXPECT_TRUE(PlayInto("levels/tutorial_1")) << "the game is in " << Scenes::Active()->Path();
}

} // namespace
} // namespace topfloor
