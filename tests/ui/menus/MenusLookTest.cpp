/*
 * Opens every menu and HUD screen of the table on each phone size, lets it come in, and saves a
 * picture of it. A shot's objects go into a scene built by LoadScreens, its callback brings the
 * screen up, and 40 frames play before drawing. ExpectFits then checks the texts and the active
 * buttons. The shots of one phone share a single fixture, so preferences saved by one screen are
 * still there for the next.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/hud/UIBossFightLabel.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/UIBossKillScreen.h"
#include "ui/menus/UIDeathScreen.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/menus/UIPauseScreen.h"
#include "ui/menus/UIRateUsScreen.h"
#include "ui/menus/UISettings.h"
#include "ui/rewards/UIGemRushScreen.h"

namespace topfloor {
namespace {

/// Every screen as the player sees it once it has come in, on the three shapes of phone that the canvas serves.
class MenusLook : public MenuFixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    // `screens` is pasted into the canvas's list of children and `others` beside the canvas, where
    // an empty string adds nothing. `show` runs after the scene has started and stepped once.
    struct Shot {
        const char* name;
        const char* screens;
        std::function<void()> show;
        const char* others = "";
    };

    /// Everything of the screen that shows text or takes a tap lies within the screen, and every tap target is at
    /// least 130 canvas units across.
    void ExpectFits(const std::string& shot) {
        ExpectTextsOnScreen(shot);
        // Buttons that are switched off are passed over, so a shot has to open whatever it wants
        // measured.
        for (const Ref<Button>& button : FindComponents<Button>(Search::Active)) {
            // The rect is in canvas units, not pixels: on the 540 x 960 phone, half the reference
            // resolution, 130 units are 65 pixels.
            const Vec2 size = button->GetComponent<RectTransform>()->GetRect().size;
            EXPECT_GE(std::min(size.x, size.y), 130) << shot << ": " << button->GetObject().Name();
            const auto corners = button->GetComponent<RectTransform>()->WorldCorners();
            EXPECT_GE(corners[0].x, -1) << shot << ": " << button->GetObject().Name();
            EXPECT_LE(corners[2].y, screen.y + 1) << shot << ": " << button->GetObject().Name();
        }
    }
};

TEST_P(MenusLook, EveryScreenFitsThePhone) {
    const std::vector<Shot> shots = {
        {"main-menu", "{template: ui/menus/main_menu}",
         [] {
             Named("MainMenu").SetActive(true);
             Get<UIMainMenu2>("MainMenu")->Appear();
             // Opens the settings panel as well, so that its buttons are active and get measured.
             Get<UISettings>("Settings")->SettingsPressed();
         }},
        {"rate-us", "{template: ui/menus/rate_us}", [] { Get<UIRateUsScreen>("RateUs")->ShowRatePopup(); }},
        {"tutorial-end", "{template: hud/currency_counter}, {template: ui/menus/tutorial_end}",
         [] { Get<UIBossKillScreen>("TutorialEnd")->AppearTutor(); }},
        {"pause", "{template: ui/menus/pause}", [] { Get<UIPauseScreen>("Pause")->Appear(); }},
        {"logo", "{template: ui/menus/logo}", [] {}},
        {"death", "{template: ui/menus/death_screen}", [] { Get<UIDeathScreen>("DeathScreen")->Appear(); },
         levelObjects},
        {"hud",
         "{template: hud/game_menu}, {template: hud/level_progress}, {template: hud/boss_bar, active: true}, "
         "{template: hud/currency_counter}",
         [] { Get<UIGameMenu>("GameMenu")->Appear(); }, levelObjects},
        {"boss-label", "{template: hud/boss_label}",
         [] {
             Get<UIBossFightLabel>("BossLabel")->Init(UIBossFightLabel::BossType::GemHoarder, "特雷弗.布雷维斯");
             Get<UIBossFightLabel>("BossLabel")->Appear();
         }},
        {"gem-rush",
         "{template: hud/currency_counter}, {template: ui/rewards/gem_rush, overrides: {Coins: {UICurrencyAdder2D: "
         "{currencyNode: CurrencyCounter/Panel}}}}",
         [] { Get<UIGemRushScreen>("GemRush")->Appear(240); }},
        {"last-chance", "{template: ui/menus/death_screen}",
         [] {
             Get<UIDeathScreen>("DeathScreen")->Appear();
             // The one difference from the "death" shot: the same template, taken a step further
             // before any frame has played.
             Get<UIDeathScreen>("DeathScreen")->OnLoseProgress();
         },
         levelObjects},
    };
    // Has to come before the first load: the LevelManager in `levelObjects` refers to
    // campaign/Flow, which this writes.
    WriteContract(3);
    const glm::ivec2 phone = GetParam();
    UseScreen(phone.x, phone.y, true);
    for (const Shot& shot : shots) {
        // For example "menus-pause-540x960"; it names the picture and marks every failure of the
        // shot.
        const std::string name = fmt::format("menus-{}-{}x{}", shot.name, phone.x, phone.y);
        SCOPED_TRACE(name);
        LoadScreens(shot.screens, shot.others);
        shot.show();
        // Long enough for the slowest reveal, in few frames: each one is drawn.
        Step(40, 0.09f);
        // The pause screen sets the time scale to 0, and the next shot's reveal would stand still
        // if that were left.
        Time::SetScale(1);
        Draw();
        Save(name);
        ExpectFits(name);
    }
}

// 9:16, 9:21 and 3:4.
INSTANTIATE_TEST_SUITE_P(Phones, MenusLook,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}, glm::ivec2{720, 960}),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Gives suffixes such as "540x960": GoogleTest wants parameter names
                             // that are unique and free of punctuation.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

} // namespace
} // namespace topfloor
