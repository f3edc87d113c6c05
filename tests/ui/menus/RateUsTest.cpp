/*
 * Plays through the popup that asks for a rating, from showing it to closing it by either button,
 * and the plainer UICustomRateUs panel. SetUp loads the popup's scene and listens to its close
 * event; each test then shows the popup itself. Results are read from the preferences, the
 * requests recorded by Sdk, and the states of the stars' animators.
 */
#include "engine/animation/Animator.h"
#include "engine/storage/Prefs.h"
#include "sdk/Sdk.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/UICustomRateUs.h"
#include "ui/menus/UIRateUsScreen.h"

namespace topfloor {
namespace {

class RateUs : public MenuFixture {
protected:
    void SetUp() override {
        LoadScreens("{template: ui/menus/rate_us}");
        popup = Get<UIRateUsScreen>("RateUs");
        popup->EventClose += {unbound, [this] {
                                  ++closes;
                                  // Taken inside the handler, because by the time the tap returns
                                  // the popup is hidden and the order can no longer be seen.
                                  activeAtClose = popup->GetObject().IsActive();
                              }};
    }

    // Names the state that the animator of "Star1" to "Star5" is in, or "?" when it is in none of
    // the four.
    static std::string StarState(int star) {
        const Ref<Animator> animator = Get<Animator>("Star" + std::to_string(star));
        for (const char* state : {"Dim", "In", "Lit", "Out"}) {
            if (animator->IsInState(state)) return state;
        }
        return "?";
    }

    Ref<UIRateUsScreen> popup;
    int closes = 0;
    bool activeAtClose = false;
};

TEST_F(RateUs, ThePopupCountsAsShownBeforeItShowsAndClosingRaisesItsEventFirst) {
    EXPECT_FALSE(UIRateUsScreen::IsRateShown());
    popup->ShowRatePopup();
    EXPECT_TRUE(UIRateUsScreen::IsRateShown());
    EXPECT_EQ(Prefs::GetInt("rateus_showed"), 1);
    EXPECT_TRUE(Active("RateUs"));
    // Showing the popup is enough to send a request; nothing has been tapped yet.
    ASSERT_FALSE(Sdk::Requests().empty());

    Step();
    TapOn("Card/Close");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(activeAtClose) << "the listeners hear of it while the popup still shows";
    EXPECT_FALSE(Active("RateUs"));
}

TEST_F(RateUs, TheStarsLightUpInTurnPauseAndDimAgainUntilThePopupCloses) {
    popup->ShowRatePopup();
    Play(0.25f);
    EXPECT_EQ(StarState(1), "Dim") << "the stars wait 0.3 s for the popup";
    // Now at 0.37 s: the first star began at 0.3 s and the second is due at 0.42 s.
    Play(0.12f);
    EXPECT_NE(StarState(1), "Dim");
    EXPECT_EQ(StarState(2), "Dim") << "one star every 0.12 s";
    // Five stars and the pause of 0.7 s: every star is lit.
    Play(0.3f + 0.7f);
    // At 1.37 s the fifth star, which began at 0.3 + 4 x 0.12 = 0.78 s, is in and the row is
    // pausing.
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(StarState(star), "Lit") << star;
    // Then they dim in the same order, pause again, and light up anew.
    Play(0.6f + 0.3f);
    EXPECT_EQ(StarState(1), "Dim");
    // Lighting and dimming take 5 x 0.12 + 0.7 = 1.3 s each, so the new round begins near 2.9 s,
    // and this ends at 3.17 s.
    Play(0.9f);
    EXPECT_NE(StarState(1), "Dim") << "the row goes round again";

    TapOn("Card/Close");
    EXPECT_EQ(closes, 1);
}

TEST_F(RateUs, RatingWithoutAStorePageInTheBuildOpensNothingAndCloses) {
    popup->ShowRatePopup();
    Step();
    TapOn("Card/Rate");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Active("RateUs"));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "no address was handed to the opener";
    int prompts = 0;
    for (const Sdk::Request& request : Sdk::Requests()) prompts += request.operation == "ShowRateApp";
    EXPECT_EQ(prompts, 2) << "asked for the SDK's prompt as it showed and again on the rate button";
}

TEST_F(RateUs, ThePlainPanelRemembersThatItWasShownAndGoesEitherWay) {
    // Takes the place of the scene from SetUp, so `popup` is not used in this test.
    LoadScreens("{name: Plain, active: false, RectTransform: {}, UICustomRateUs: {}}");
    const Ref<UICustomRateUs> panel = Get<UICustomRateUs>("Plain");
    EXPECT_FALSE(UICustomRateUs::isRateShown());
    panel->ShowRatePopup();
    EXPECT_TRUE(Active("Plain"));
    EXPECT_EQ(Prefs::GetInt("rate_shown"), 1);
    EXPECT_FALSE(UIRateUsScreen::IsRateShown()) << "the two remember apart";
    panel->NoRate();
    EXPECT_FALSE(Active("Plain"));
    // Shown again first; otherwise the last check would hold already because of NoRate.
    panel->Appear();
    panel->RateUs();
    EXPECT_FALSE(Active("Plain"));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

} // namespace
} // namespace topfloor
