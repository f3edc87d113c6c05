/*
 * Writes a remote-config.json into the data directory, initialises the Sdk and checks which
 * settings and switches took effect. Good parts are read, while a missing, damaged or mistyped one
 * leaves its default: rewarded adverts on, interstitials and banner off, the consent answer
 * unknown. The warnings tell these cases apart, so the tests take and compare them. The file has
 * to be in place before Initialize() is called.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "sdk/Sdk.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::HasSubstr;

class RemoteConfigTest : public EngineTest {
protected:
    // The stream is a temporary, so the text is flushed and the file closed by the end of the
    // statement, before the Sdk reads it.
    void WriteConfig(const std::string& text) { std::ofstream(DataDirectory() / "remote-config.json") << text; }

    void Initialize() {
        Sdk::Initialize("");
        Step();
        // A failed ASSERT returns from this helper alone, not from the test that called it.
        ASSERT_TRUE(Sdk::IsInitialized());
    }
};

TEST_F(RemoteConfigTest, TheGameSettingsAndTheStandInsSwitchesComeFromTheFile) {
    WriteConfig(R"({"game_settings": {"meta_mode": 2, "first_weapon": "uzi"},
                    "ads": {"banner": true, "interstitial": true, "rewarded": false},
                    "consent": {"gdpr_applies": true}})");
    Initialize();

    EXPECT_EQ(Sdk::GameSettings().at("meta_mode"), 2);
    EXPECT_EQ(Sdk::GameSettings().at("first_weapon"), "uzi");
    EXPECT_TRUE(Sdk::IsInterstitialAvailable("ad_interstitial_endlevel"));
    EXPECT_FALSE(Sdk::IsRewardedAvailable("ad_rewarded_reroll"));
    Sdk::ShowBanner();
    EXPECT_TRUE(Sdk::IsBannerShown());
    EXPECT_EQ(Sdk::GdprApplies(), true);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(RemoteConfigTest, WithoutAFileOnlyRewardedAdvertsAreOffered) {
    Initialize();

    EXPECT_TRUE(Sdk::GameSettings().is_object());
    EXPECT_TRUE(Sdk::GameSettings().empty());
    EXPECT_TRUE(Sdk::IsRewardedAvailable("ad_rewarded_continuelevel"));
    EXPECT_FALSE(Sdk::IsInterstitialAvailable("ad_interstitial_death"));
    Sdk::ShowBanner();
    EXPECT_FALSE(Sdk::IsBannerShown());
    EXPECT_EQ(Sdk::GdprApplies(), std::nullopt);
    // A missing file is the usual case, not trouble.
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(RemoteConfigTest, ADamagedFileFallsBackToTheDefaultsAndSaysWhere) {
    // Bad syntax, and a number beyond what a double holds, which the reader refuses in its own way.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"game_settings\": {\"meta_mode\": 2,}\n", "line 1, column"},
        {"{\"game_settings\": {\"meta_mode\": 1e400}}", "1e400"}};
    for (const auto& [text, where] : cases) {
        SCOPED_TRACE(text);
        // A new engine lets Initialize() start afresh for each case, and TakeWarnings() empties
        // the list, so the count of one belongs to this case alone.
        Restart();
        WriteConfig(text);
        Initialize();

        EXPECT_TRUE(Sdk::GameSettings().empty());
        EXPECT_TRUE(Sdk::IsRewardedAvailable("ad_rewarded_reroll"));
        const auto warnings = TakeWarnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("remote-config.json"));
        EXPECT_THAT(warnings[0], HasSubstr(where));
    }
}

TEST_F(RemoteConfigTest, APartOfTheWrongKindKeepsItsDefaultAndTheRestIsRead) {
    // The wrong kinds are an array, a text and a number, and the 1 is not taken for true. The good
    // switch beside the bad one is still read.
    WriteConfig(R"({"game_settings": [1, 2], "ads": {"banner": "yes", "interstitial": true},
                    "consent": {"gdpr_applies": 1}})");
    Initialize();

    EXPECT_TRUE(Sdk::GameSettings().empty());
    EXPECT_TRUE(Sdk::IsInterstitialAvailable("ad_interstitial_endlevel"));
    Sdk::ShowBanner();
    EXPECT_FALSE(Sdk::IsBannerShown());
    EXPECT_EQ(Sdk::GdprApplies(), std::nullopt);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("game_settings"), HasSubstr("ads.banner"),
                                                     HasSubstr("consent.gdpr_applies")));
}

TEST_F(RemoteConfigTest, AFileThatHoldsNoObjectOrCannotBeReadFallsBack) {
    // An empty array is valid JSON, so it passes the parser and is refused for its kind.
    WriteConfig("[]");
    Initialize();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("holds no object")));

    Restart();
    // The file goes first, as a directory cannot be made under a name that a file holds. The
    // directory then plays a file that is there but cannot be read, which warns, unlike a missing
    // one.
    std::filesystem::remove(DataDirectory() / "remote-config.json");
    std::filesystem::create_directory(DataDirectory() / "remote-config.json");
    Initialize();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("cannot be read")));
}

TEST_F(RemoteConfigTest, InitialisationCompletesInALaterFrameAndCanBeHeldBack) {
    WriteConfig(R"({"game_settings": {"levels_flow_index": 1}})");
    int raised = 0;
    Use<Sdk>().EventInitialized += {unbound, [&] { ++raised; }};
    Sdk::Script().initializes = false;
    Sdk::Initialize("");
    EXPECT_FALSE(Sdk::IsInitialized());
    EXPECT_TRUE(Sdk::GameSettings().empty());
    Play(1);
    EXPECT_FALSE(Sdk::IsInitialized());

    // Initialize() is not called again: the request made above stays pending and completes in the
    // next frame once the script lets it.
    Sdk::Script().initializes = true;
    Step();
    EXPECT_TRUE(Sdk::IsInitialized());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Sdk::GameSettings().at("levels_flow_index"), 1);
}

} // namespace
} // namespace topfloor
