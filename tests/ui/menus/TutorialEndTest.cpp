/*
 * Checks the screen that ends the tutorial: its parts appear in order, and its button pays the
 * reward and then raises the close event. SetUp puts a MoneyAdder beside the canvas, pointed at
 * the currency counter, and counts the closings. Both tests start the reveal with AppearTutor and
 * step through its timing.
 */
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/UIBossKillScreen.h"

namespace topfloor {
namespace {

class TutorialEnd : public MenuFixture {
protected:
    void SetUp() override {
        LoadScreens("{template: hud/currency_counter}, {template: ui/menus/tutorial_end}",
                    "{name: Money, MoneyAdder: {currencyNode: CurrencyCounter/Panel}}");
        screen = Get<UIBossKillScreen>("TutorialEnd");
        screen->EventClose += {unbound, [this] { ++closes; }};
    }

    Ref<UIBossKillScreen> screen;
    int closes = 0;
};

TEST_F(TutorialEnd, TheRevealBringsThePortraitTheWordsTheRewardAndLastTheButton) {
    screen->AppearTutor();
    EXPECT_TRUE(Active("TutorialEnd"));
    EXPECT_FALSE(Active("Portrait"));
    EXPECT_FLOAT_EQ(Get<Image>("Shade")->Alpha(), 0) << "the shade fades in";
    Play(0.15f);
    EXPECT_TRUE(Active("Portrait")) << "after 0.13 s";
    EXPECT_FALSE(Active("Training"));
    Play(0.1f);
    EXPECT_TRUE(Active("Training"));
    EXPECT_TRUE(Active("Completed"));
    EXPECT_FALSE(Active("Reward"));
    Play(0.65f);
    EXPECT_TRUE(Active("Reward"));
    EXPECT_FALSE(Active("Next"));
    // The spans add up to 0.15 + 0.1 + 0.65 + 1.95 = 2.85 s.
    Play(1.95f);
    EXPECT_TRUE(Active("Next")) << "2.8 s after the screen came";
    EXPECT_NEAR(Get<Image>("Shade")->Alpha(), 0xd8 / 255.f, 1e-3f) << "back at the shade's own opacity";
    EXPECT_EQ(closes, 0);
}

TEST_F(TutorialEnd, TheNextButtonPaysTheTutorialRewardOnceAndClosesShortlyAfter) {
    screen->AppearTutor();
    // Past the 2.8 s at which the button appears, so that there is something to tap.
    Play(3.5f);
    TapOn("Next");
    // Paid with the press itself, not when the screen closes.
    EXPECT_EQ(Prefs::GetInt("G_Money"), 100);
    EXPECT_FALSE(Get<Button>("Next")->Interactable());
    // The payment is the newest line of the log; back() needs at least one.
    const auto income = Analytics().back();
    EXPECT_EQ(income["amount"], 100);
    EXPECT_EQ(income["place"], "tutor_money");
    Play(0.15f);
    EXPECT_EQ(closes, 0);
    Play(0.1f);
    EXPECT_EQ(closes, 1) << "0.2 s after the press";

    // The button is no longer interactable, and 0.5 s is long enough for a second closing to show.
    TapOn("Next");
    Play(0.5f);
    EXPECT_EQ(Prefs::GetInt("G_Money"), 100) << "a second press pays nothing";
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Active("TutorialEnd")) << "the screen stays until the next scene";
}

} // namespace
} // namespace topfloor
