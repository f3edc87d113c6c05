#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "sdk/Sdk.h"

namespace topfloor {
namespace {

class AdvertCardTest : public InterfaceTest {
protected:
    void SetUp() override {
        UseScreen(540, 960, true);
        Sdk::Initialize("");
        Step();
    }

    void Ask() {
        Sdk::ShowRewarded("ad_rewarded_continuelevel", {unbound, [this](bool watched) { answers.push_back(watched); }});
    }

    std::string Countdown() { return Get<Text>("Countdown")->GetText(); }

    /// The close button's centre on this screen: the card's corner, scaled from its 1080-wide layout.
    static constexpr Vec2 closeButton{270 + (430 - 100) / 2.f, 480 + (550 - 100) / 2.f};
    std::vector<bool> answers;
};

TEST_F(AdvertCardTest, TheCardCountsDownOverTheGameAndGoesWhenWatched) {
    Ask();
    Step();
    EXPECT_TRUE(Named("Advert").IsActiveSelf());
    EXPECT_EQ(Countdown(), "2");
    EXPECT_EQ(Get<Text>("Title")->GetText(), "Rewarded advert");
    Draw();
    Save("advert-card");
    // The screen is dimmed, and the close button shows in red.
    EXPECT_LT(PixelAt(20, 20).r, 20);
    EXPECT_GT(PixelAt(closeButton.x, closeButton.y + 25).r, 150);

    Play(1.1f);
    EXPECT_EQ(Countdown(), "1");
    // The bar shows the share that is left: an advert of 2 seconds would have 0.9 left after 1.1,
    // which is 0.45 of the whole and counts as 1 when rounded up.
    EXPECT_NEAR(Get<Image>("Bar")->FillAmount(), 0.45f, 0.02f);
    Play(Sdk::advertSeconds - 1.1f);
    EXPECT_THAT(answers, testing::ElementsAre(true));
    EXPECT_FALSE(Named("Advert").IsActiveSelf());
}

TEST_F(AdvertCardTest, TheCloseButtonEndsItEarlyAsNotWatched) {
    Ask();
    Step();
    Tap(closeButton);
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_FALSE(Named("Advert").IsActiveSelf());

    // The same card serves the next advert, and survives a scene load on the way.
    LoadScene("");
    Ask();
    Step();
    EXPECT_TRUE(Named("Advert").IsActiveSelf());
    EXPECT_EQ(Countdown(), "2");
    Play(Sdk::advertSeconds);
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(AdvertCardTest, WhileTheCardShowsTheGamesButtonsTakeNoTouch) {
    LoadScene(R"(
        - name: Screen
          RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1]}
          Canvas: {}
          Image: {}
          Button: {}
    )");
    int clicks = 0;
    Get<Button>("Screen")->EventClick += {unbound, [&] { ++clicks; }};
    // Proves first that this point does hit the button, so the missing click under the card means
    // something.
    Tap({50, 50});
    ASSERT_EQ(clicks, 1);

    Ask();
    Step();
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    Play(Sdk::advertSeconds);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(AdvertCardTest, ABannerSwitchedOnStaysAlongTheBottomAcrossLoads) {
    Sdk::ShowBanner();
    // With no banner available the request shows nothing.
    EXPECT_FALSE(Sdk::IsBannerShown());

    Sdk::Script().bannerAvailable = true;
    Sdk::ShowBanner();
    // Asking twice must do no harm.
    Sdk::ShowBanner();
    LoadScene("");
    Step();
    EXPECT_TRUE(Sdk::IsBannerShown());
    Draw();
    Save("advert-banner");
    // Pixel rows count from the bottom: y 20 lies on the bright banner and y 200 on the dark
    // screen above it.
    EXPECT_GT(PixelAt(270, 20).r, 200);
    EXPECT_LT(PixelAt(270, 200).r, 60);
}

} // namespace
} // namespace topfloor
