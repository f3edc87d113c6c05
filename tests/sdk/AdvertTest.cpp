/*
 * Drives rewarded and interstitial adverts on the virtual clock and checks when, and how often,
 * the game is answered. The fixture initialises the Sdk and spawns a screen that gathers its
 * answers in a list, so a test can tell no answer from a false one and notice a second one.
 * Unscripted, a rewarded request puts up a card that counts down as frames are played; values set
 * through Sdk::Script() before a call replace that behaviour.
 */
#include "sdk/Sdk.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Stands for a screen that offers a reward for an advert.
class RewardScreen : public Behaviour {
public:
    static void Describe(Fields<RewardScreen>&) {}

    void Ask(std::string_view place) { Sdk::ShowRewarded(place, {this, &RewardScreen::Answered}); }
    void Answered(bool watched) { answers.push_back(watched); }

    std::vector<bool> answers;
};

class AdvertTest : public EngineTest {
protected:
    AdvertTest() {
        Register<RewardScreen>();
        Sdk::Initialize("");
        // Initialisation completes in a later frame, so one frame is played before a test asks for
        // an advert.
        Step();
        screen = Spawn<RewardScreen>();
    }

    Ref<RewardScreen> screen;
};

TEST_F(AdvertTest, ARewardedAdvertWatchedToTheEndAnswersWatched) {
    screen->Ask("ad_rewarded_continuelevel");
    EXPECT_EQ(Sdk::ShownAdvert(), Sdk::AdvertKind::Rewarded);
    EXPECT_FALSE(Sdk::IsRewardedAvailable("ad_rewarded_reroll"));

    // Stops six frames short of the end, as 0.1 s is six frames at 60 Hz, and the answer must not
    // have come yet.
    Play(Sdk::advertSeconds - 0.1f);
    EXPECT_THAT(screen->answers, testing::IsEmpty());
    EXPECT_NEAR(Sdk::AdvertSecondsLeft(), 0.1f, 0.02f);
    Play(0.1f);
    EXPECT_THAT(screen->answers, testing::ElementsAre(true));
    EXPECT_EQ(Sdk::ShownAdvert(), std::nullopt);
    EXPECT_TRUE(Sdk::IsRewardedAvailable("ad_rewarded_reroll"));
}

TEST_F(AdvertTest, ClosingARewardedAdvertEarlyAnswersNotWatched) {
    screen->Ask("ad_rewarded_reroll");
    Play(1);
    Sdk::CloseAdvert();
    EXPECT_THAT(screen->answers, testing::ElementsAre(false));
    Play(2);
    EXPECT_THAT(screen->answers, testing::ElementsAre(false));
}

TEST_F(AdvertTest, TheCountdownRunsOnRealTimeWhileTheGameIsPaused) {
    Time::SetScale(0);
    screen->Ask("ad_rewarded_claim_shop");
    Play(Sdk::advertSeconds + 0.05f);
    EXPECT_THAT(screen->answers, testing::ElementsAre(true));
}

TEST_F(AdvertTest, AnInterstitialShowsOnlyWhenSwitchedOnAndCallsBackWhenItCloses) {
    int closed = 0;
    // One callback serves every request here, so the count also shows that a refused request does
    // not call it: it is 1 after one accepted and two refused ones.
    const Callback<> onClosed{unbound, [&] { ++closed; }};
    EXPECT_FALSE(Sdk::ShowInterstitial("ad_interstitial_endlevel", onClosed));
    EXPECT_EQ(closed, 0);

    Sdk::Script().interstitialAvailable = true;
    EXPECT_TRUE(Sdk::ShowInterstitial("ad_interstitial_endlevel", onClosed));
    EXPECT_EQ(Sdk::ShownAdvert(), Sdk::AdvertKind::Interstitial);
    // One advert at a time.
    EXPECT_FALSE(Sdk::ShowInterstitial("ad_interstitial_death", onClosed));
    Play(Sdk::advertSeconds + 0.05f);
    EXPECT_EQ(closed, 1);

    EXPECT_TRUE(Sdk::ShowInterstitial("ad_interstitial_death", onClosed));
    Sdk::CloseAdvert();
    EXPECT_EQ(closed, 2);
}

TEST_F(AdvertTest, ScriptedAnswersArriveInTheNextFrameWithoutACard) {
    Sdk::Script().rewardedWatched = false;
    screen->Ask("ad_rewarded_multiply_gemrush");
    EXPECT_EQ(Sdk::ShownAdvert(), std::nullopt);
    EXPECT_THAT(screen->answers, testing::IsEmpty());
    Step();
    EXPECT_THAT(screen->answers, testing::ElementsAre(false));

    Sdk::Script().rewardedWatched = true;
    screen->Ask("ad_rewarded_multiply_gemrush");
    Step();
    EXPECT_THAT(screen->answers, testing::ElementsAre(false, true));

    int closed = 0;
    Sdk::Script().interstitialAvailable = true;
    Sdk::Script().interstitialClosesAtOnce = true;
    EXPECT_TRUE(Sdk::ShowInterstitial("ad_interstitial_endlevel", {unbound, [&] { ++closed; }}));
    Step();
    EXPECT_EQ(closed, 1);
}

TEST_F(AdvertTest, WithNoAdvertToShowARewardedRequestAnswersNotWatchedAtOnce) {
    Sdk::Script().rewardedAvailable = false;
    screen->Ask("ad_rewarded_claim_bossreward");
    // No Step() comes before this check, unlike with the scripted answers above, so the answer has
    // to arrive within the call itself.
    EXPECT_THAT(screen->answers, testing::ElementsAre(false));
}

TEST_F(AdvertTest, AnAnswerForAScreenWhoseSceneHasGoneIsDropped) {
    screen->Ask("ad_rewarded_continuelevel");
    // The new scene takes the place of the screen's while the card is still up. The countdown must
    // finish all the same, and the base fixture fails the test if the late answer logs an error.
    LoadScene("");
    Play(Sdk::advertSeconds + 0.05f);
    EXPECT_EQ(Sdk::ShownAdvert(), std::nullopt);
}

TEST_F(AdvertTest, TheOtherAnswersCanBeScriptedAndTheCallsAreRecorded) {
    EXPECT_FALSE(Sdk::ShowRateApp());
    Sdk::Script().rateAppShown = true;
    EXPECT_TRUE(Sdk::ShowRateApp());

    Sdk::Script().gdprApplies = std::optional<bool>(true);
    EXPECT_EQ(Sdk::GdprApplies(), true);
    Sdk::Script().gdprApplies = std::optional<bool>();
    EXPECT_EQ(Sdk::GdprApplies(), std::nullopt);
    Sdk::RevokeConsent();
    EXPECT_TRUE(Sdk::IsConsentRevoked());

    // IsConsentRevoked() ran after RevokeConsent(), yet the newest record is still the latter:
    // that query leaves no record, while the availability query below leaves one with its place.
    EXPECT_EQ(Sdk::Requests().back().operation, "RevokeConsent");
    Sdk::IsInterstitialAvailable("ad_interstitial_death");
    EXPECT_EQ(Sdk::Requests().back().operation, "IsInterstitialAvailable");
    EXPECT_EQ(Sdk::Requests().back().place, "ad_interstitial_death");
}

} // namespace
} // namespace topfloor
