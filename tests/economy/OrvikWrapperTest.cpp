/*
 * Checks the game's wrapper around the SDK: adverts, consent and analytics. Each test scripts the
 * SDK's answers through Sdk::Script, calls the wrapper, and lets time pass when an advert has to
 * finish. Results are read from three places: the callback counter, the list of requests the SDK
 * received, and the analytics file in the data directory. The constructor initialises the SDK
 * first, so tests start with it set up.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "economy/OrvikWrapper.h"
#include "sdk/Sdk.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

class OrvikWrapperTest : public EngineTest {
protected:
    OrvikWrapperTest() {
        Sdk::Initialize("");
        Step();
    }

    /// The names of the SDK calls made since the test began, after the initialisation.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& request : Sdk::Requests()) {
            // The constructor's own Initialize request is dropped, so a test that expects no calls
            // can compare with an empty list.
            if (request.operation != "Initialize") calls.push_back(request.operation + ":" + request.place);
        }
        return calls;
    }

    // Reads one JSON object per line, in the order the events were written. A file that does not
    // exist gives an empty list, while a malformed line throws and fails the test.
    std::vector<Json> Events() {
        std::ifstream stream(DataDirectory() / "analytics.jsonl");
        std::vector<Json> lines;
        for (std::string line; std::getline(stream, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    int closed = 0;
    // Counts how often the game was told to go on. Tests compare exact counts, because going on
    // twice would be as wrong as not at all.
    const Callback<> onClosed{unbound, [this] { ++closed; }};
};

TEST_F(OrvikWrapperTest, AnInterstitialWaitsForTheRateUsPopup) {
    Sdk::Script().interstitialAvailable = true;
    // With false as the second argument the advert is skipped, yet the callback still runs, so the
    // game is not left waiting.
    OrvikAdsManager::TryShowInterstitial("ad_interstitial_death", false, onClosed);
    EXPECT_EQ(closed, 1) << "it goes on at once";
    EXPECT_THAT(Calls(), IsEmpty()) << "the SDK is not even asked";

    OrvikAdsManager::TryShowInterstitial("ad_interstitial_endlevel", true, onClosed);
    EXPECT_EQ(Sdk::ShownAdvert(), Sdk::AdvertKind::Interstitial);
    EXPECT_EQ(closed, 1) << "it goes on when the advert closes";
    // The extra 0.05 seconds carries the clock past the advert's end, so the result does not hang
    // on rounding.
    Play(Sdk::advertSeconds + 0.05f);
    EXPECT_EQ(closed, 2);

    Sdk::Script().interstitialAvailable = false;
    OrvikAdsManager::TryShowInterstitial("ad_interstitial_endlevel", true, onClosed);
    EXPECT_EQ(closed, 3) << "without an advert to show it goes on at once";
    // Two end-level calls were made, but only the one with an advert available became a show
    // request.
    EXPECT_EQ(std::ranges::count(Calls(), "ShowInterstitial:ad_interstitial_endlevel"), 1);
}

TEST_F(OrvikWrapperTest, AnInterstitialThatCannotShowClosesAtOnce) {
    // The callback may be left out, even when no advert can be shown.
    OrvikWrapper::ShowInterstitial("ad_interstitial_endlevel");
    EXPECT_EQ(Sdk::ShownAdvert(), std::nullopt);
    OrvikWrapper::ShowInterstitial("ad_interstitial_endlevel", onClosed);
    EXPECT_EQ(closed, 1);
    // Waits as long as an advert would have lasted, to catch a second, late callback.
    Play(Sdk::advertSeconds + 0.05f);
    EXPECT_EQ(closed, 1) << "and only once";
}

TEST_F(OrvikWrapperTest, ARewardedAdvertReportsWhetherItWasWatched) {
    std::vector<bool> answers;
    const Callback<bool> answered{unbound, [&](bool watched) { answers.push_back(watched); }};
    EXPECT_TRUE(OrvikWrapper::isRewardedAvailable("ad_rewarded_reroll"));
    OrvikWrapper::ShowRewarded("ad_rewarded_reroll", answered);
    Play(Sdk::advertSeconds + 0.05f);
    // Changed only after the first advert has run its full time, so the first answer is true and
    // the second false.
    Sdk::Script().rewardedWatched = false;
    OrvikWrapper::ShowRewarded("ad_rewarded_continuelevel", answered);
    Step(2);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(OrvikWrapperTest, ConsentCountsAsApplicableOnlyWhenTheSdkIsSure) {
    // The SDK's answer has three states and the wrapper's only two: unknown and no both become
    // false.
    for (const auto& [applies, answer] :
         {std::pair{std::optional<bool>(), false}, std::pair{std::optional(false), false},
          std::pair{std::optional(true), true}}) {
        Sdk::Script().gdprApplies = applies;
        EXPECT_EQ(OrvikWrapper::isGdprApplicable(), answer);
    }
    OrvikWrapper::RevokeGdprConsent();
    EXPECT_TRUE(Sdk::IsConsentRevoked());
}

TEST_F(OrvikWrapperTest, AnalyticsReachTheSdkAsTheGameGivesThem) {
    OrvikWrapper::TrackChunkStarted("L12_C3", 3);
    OrvikWrapper::TrackChunkCompleted();
    OrvikWrapper::TrackChunkFailed(OrvikEventData{{"health", std::int64_t{2}}});
    // The source is written as a number: SoftCurrency appears as 3 and Ads as 2 in the checks
    // below.
    OrvikWrapper::TrackItem("weaponUzi", 1, OrvikSourceType::SoftCurrency, {{"slot", "secondary"}});
    OrvikWrapper::TrackLoss("perkStealth", 0, OrvikSourceType::Ads);
    OrvikWrapper::TrackSoftOutcome(40, 100, "skin_buy_menu");
    OrvikWrapper::TrackRewardOffer("ad_rewarded_claim_shop");

    const std::vector<Json> events = Events();
    // Each of the seven calls writes one event, and the indexes below follow the order of the
    // calls.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_FALSE(events[0].contains("data")) << "a chunk without a dictionary goes without data";
    EXPECT_EQ(events[0]["sequence_number"], 3);
    EXPECT_FALSE(events[1].contains("data"));
    EXPECT_EQ(events[2]["data"]["health"], 2);
    EXPECT_EQ(events[3]["source"], 3);
    EXPECT_EQ(events[3]["data"]["slot"], "secondary");
    EXPECT_EQ(events[4]["source"], 2);
    // The total is the second number passed, 100, and not the 40 before it.
    EXPECT_EQ(events[5]["total"], 100);
    EXPECT_EQ(events[6]["place"], "ad_rewarded_claim_shop");
}

} // namespace
} // namespace topfloor
