/*
 * Sends events through Analytics and reads them back from the log files in the test's data
 * directory. Lines() parses a log line by line, so a broken line throws and fails the test before
 * a field is compared. The tests read while the engine is still running, so an event has to be in
 * the file by the time its call returns.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "sdk/Analytics.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using Json = nlohmann::json;

class AnalyticsTest : public EngineTest {
protected:
    std::vector<Json> Lines(const std::string& file = "analytics.jsonl") {
        // A file that does not exist gives an empty list, as the failed stream ends the loop at
        // once.
        std::ifstream stream(DataDirectory() / file);
        std::vector<Json> lines;
        for (std::string line; std::getline(stream, line);) lines.push_back(Json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsTest, EachEventIsOneLineWithItsNameAndFields) {
    // These frames make the frame field 3; the chunk test below plays none and finds 0.
    Step(3);
    Analytics::TrackLevelStarted(4);
    Analytics::TrackLevelCompleted(4, 12);
    Analytics::TrackEvent("shop_closed", R"({"offered":["uzi"]})", "weapon_room1");
    Analytics::TrackEvent("buy_uzi");
    Analytics::TrackSoftIncome(50, 120, "inlevel_money");
    Analytics::TrackItem("uzi", 1, ItemSource::Ads, {{"slot", std::int64_t{2}}, {"pool", "shop"}});
    Analytics::TrackTutorialStep("tutorial", "player_moved");

    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], Json::parse(R"({"event":"level_started","frame":3,"level":4})"));
    EXPECT_EQ(lines[1], Json::parse(R"({"event":"level_completed","frame":3,"level":4,"score":12})"));
    EXPECT_EQ(lines[2]["param1"], R"({"offered":["uzi"]})");
    EXPECT_EQ(lines[2]["param2"], "weapon_room1");
    EXPECT_EQ(lines[3], Json::parse(R"({"event":"buy_uzi","frame":3})"));
    EXPECT_EQ(lines[4], Json::parse(R"({"event":"soft_income","frame":3,"amount":50,"total":120,
                                        "place":"inlevel_money"})"));
    EXPECT_EQ(lines[5], Json::parse(R"({"event":"item","frame":3,"id":"uzi","owned":1,"source":2,
                                        "data":{"slot":2,"pool":"shop"}})"));
    EXPECT_EQ(lines[6]["step"], "player_moved");
}

TEST_F(AnalyticsTest, AChunkWithoutDataTakesTheShortForm) {
    Analytics::TrackChunkStarted("hall", 2, std::nullopt);
    Analytics::TrackChunkStarted("hall", 2, EventData{{"meta_mode", std::int64_t{1}}});
    Analytics::TrackChunkCompleted(std::nullopt);
    Analytics::TrackChunkFailed(EventData{{"time", 3.5}});

    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(lines[0].contains("data"));
    EXPECT_EQ(lines[0]["name"], "hall");
    EXPECT_EQ(lines[0]["sequence_number"], 2);
    EXPECT_EQ(lines[1]["data"], Json::parse(R"({"meta_mode":1})"));
    EXPECT_EQ(lines[2], Json::parse(R"({"event":"chunk_completed","frame":0})"));
    EXPECT_EQ(lines[3]["data"]["time"], 3.5);
}

TEST_F(AnalyticsTest, TextsThatAreNotUtf8OrThatQuoteStillMakeOneLine) {
    // JSON writes the line break as an escape, so the event stays on one line. The bytes FF FE are
    // never valid UTF-8 and the parser refuses such text, so reading the line back shows that they
    // were not written raw.
    Analytics::TrackEvent("odd", "line\nbreak \"quoted\"", std::string("\xff\xfe", 2));
    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["param1"], "line\nbreak \"quoted\"");
}

TEST_F(AnalyticsTest, AFullFileMovesAsideAndTheNewOneGoesOn) {
    const std::string padding(1000, 'x');
    // Every line is longer than its 1000 bytes of padding, so this many events must pass the
    // limit: were it 50000 bytes, 50 + 10 = 60 events would write over 60000.
    const int events = Analytics::rotationBytes / padding.size() + 10;
    for (int i = 0; i < events; ++i) Analytics::TrackEvent("padding", padding, std::to_string(i));

    const std::vector<Json> older = Lines("analytics.jsonl.1");
    const std::vector<Json> newer = Lines();
    EXPECT_LE(std::filesystem::file_size(DataDirectory() / "analytics.jsonl.1"), Analytics::rotationBytes);
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    EXPECT_EQ(older.size() + newer.size(), static_cast<std::size_t>(events));
    // The numbers in param2 run on across both files: if the older one holds 40 lines, its last is
    // number 39, and the newer one ends with events - 1, so nothing is lost at the move.
    EXPECT_EQ(older.back()["param2"].get<std::string>(), std::to_string(older.size() - 1));
    EXPECT_EQ(newer.back()["param2"].get<std::string>(), std::to_string(events - 1));

    // Across a restart the size is known again, so the file does not outgrow its limit.
    Restart();
    for (int i = 0; i < events; ++i) Analytics::TrackEvent("padding", padding, "again");
    EXPECT_LE(std::filesystem::file_size(DataDirectory() / "analytics.jsonl"), Analytics::rotationBytes);
    EXPECT_LE(std::filesystem::file_size(DataDirectory() / "analytics.jsonl.1"), Analytics::rotationBytes);
    // The move after the restart has replaced the older file of the first run.
    EXPECT_EQ(Lines("analytics.jsonl.1").back()["param2"], "again");
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenWarnsOnceAndLosesOnlyEvents) {
    engine.reset();
    // A directory under the log's name cannot be opened for writing. Five events then have to give
    // one warning and no error, since an error left untaken fails the test.
    std::filesystem::create_directory(DataDirectory() / "analytics.jsonl");
    Restart();
    for (int i = 0; i < 5; ++i) Analytics::TrackLevelStarted(i);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("cannot be written")));
}

} // namespace
} // namespace topfloor
