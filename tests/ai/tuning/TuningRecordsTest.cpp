#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "ai/tuning/AdaptiveModeGoogleDocLinks.h"
#include "ai/tuning/BossBalanceData.h"
#include "ai/tuning/DataManager.h"
#include "combat/Register.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/platform/Clipboard.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A record with a column of each kind that records read.
class ProbeData : public MovementModData {
public:
    static void Describe(Fields<ProbeData>& fields) {
        fields.Inherit<MovementModData>();
        fields.Add("speed", &ProbeData::speed);
        fields.Add("count", &ProbeData::count);
        fields.Add("loud", &ProbeData::loud);
    }
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& parser, int difficulty) override {
        DataProvider::InitFromGoogleDocData(parser, difficulty);
        TryGetValue(id, "Speed", difficulty, speed);
        TryGetValue(id, "Count", difficulty, count);
        TryGetValue(id, "Loud", difficulty, loud);
    }

    float speed = 0;
    int count = 0;
    bool loud = false;
};

/// A movement module that keeps the record it was given.
class ProbeMovement : public DiaryMovement {
public:
    void Setup(const std::shared_ptr<IDataProvider>& data) override {
        record = DataProvider::GetData<ProbeData>(data, *this);
        ++setups;
    }
    std::shared_ptr<ProbeData> record;
    int setups = 0;
};

class TuningRecords : public EngineTest {
protected:
    TuningRecords() {
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<CountingEnemy, ProbeMovement, ProbeData>();
        // Row 2 holds letters for the speed, a loud flag in capitals and an empty count; a gap between two filled
        // cells would end the line, so the empty cell comes last.
        Write("tables/AdaptiveData_0.csv", R"(Probe,Speed,Loud,Count
            0,1,false,1
            1,"1,5",false,2
            2,fast,TRUE,
            3,"2,5",True,4
            4,3,false,5
            5,3,false,5
            6,3,false,5
            7,3,false,5
            8,3,false,5
            9,3,false,5
            10,3,false,5
            11,3,false,5
        )");
    }

    /// Two enemies of the probe's id and one of an id that the text lacks, at a difficulty row.
    void LoadProbes(int difficulty) {
        LoadScene(fmt::format(R"([
            {{name: Tuning, DataManager: {{difficulty: {}, movementSO: {{dataArray: [
                {{ProbeData: {{id: Probe, speed: 7, count: 7, loud: true}}}},
                {{ProbeData: {{id: Untabled, speed: 9, count: 9, loud: true}}}}]}}}}}},
            {{name: First, CountingEnemy: {{id: Probe}}, ProbeMovement: {{}}, Damageable: {{}}}},
            {{name: Second, CountingEnemy: {{id: Probe}}, ProbeMovement: {{}}, Damageable: {{}}}},
            {{name: Other, CountingEnemy: {{id: Untabled}}, ProbeMovement: {{}}, Damageable: {{}}}}])",
                              difficulty));
        Step();
    }

    static const ProbeData& Record(std::string_view enemy) { return *Get<ProbeMovement>(enemy)->record; }
};

TEST_F(TuningRecords, CellsOverrideTheAuthoredValuesEmptyOnesKeepThemAndBadOnesZeroThem) {
    const struct {
        int row;
        float speed;
        int count;
        bool loud;
    } rows[] = {
        {1, 1.5f, 2, false}, // a decimal comma, quoted
        {2, 0, 7, true},     // letters zero the speed; the empty count keeps the authored 7; TRUE
        {3, 2.5f, 4, true},
    };
    for (const auto& row : rows) {
        LoadProbes(row.row);
        EXPECT_FLOAT_EQ(Record("First").speed, row.speed) << row.row;
        EXPECT_EQ(Record("First").count, row.count) << row.row;
        EXPECT_EQ(Record("First").loud, row.loud) << row.row;
        // The text lacks the other id's table: every authored value stays.
        EXPECT_FLOAT_EQ(Record("Other").speed, 9);
        EXPECT_EQ(Record("Other").count, 9);
    }
}

TEST_F(TuningRecords, EnemiesOfOneIdShareOneRecordThatEachStartRefreshes) {
    LoadProbes(3);
    EXPECT_EQ(Get<ProbeMovement>("First")->record, Get<ProbeMovement>("Second")->record);
    EXPECT_NE(Get<ProbeMovement>("First")->record, Get<ProbeMovement>("Other")->record);
    EXPECT_EQ(Get<ProbeMovement>("First")->setups, 1);

    // Refreshed at another row, the one record changes for both; the empty count keeps the last reading's 4.
    Get<CountingEnemy>("Second")->ReadGoogleDocConfig();
    const auto record = Get<ProbeMovement>("Second")->record;
    record->InitFromGoogleDocData(record->googleDocParsedData, 2);
    EXPECT_FLOAT_EQ(Record("First").speed, 0);
    EXPECT_EQ(Record("First").count, 4);
}

TEST_F(TuningRecords, TheCollectionsLookUpByIdAndExchangeOnlyTheWorkingRecord) {
    LoadProbes(0);
    const auto authored = Get<ProbeMovement>("First")->record;
    EXPECT_THROW(DataManager::GetDataByTypeAndID(Get<ProbeMovement>("First").Get(), "Nobody"), std::logic_error);
    EXPECT_THROW(DataManager::GetDataByTypeAndID(nullptr, "Probe"), std::logic_error);

    auto replacement = std::make_shared<ProbeData>();
    replacement->id = "Probe";
    replacement->speed = 42;
    DataManager::SetDataByType(replacement);
    EXPECT_EQ(DataManager::GetDataByTypeAndID(Get<ProbeMovement>("First").Get(), "Probe"), replacement);
    EXPECT_EQ(Get<ProbeMovement>("First")->record, authored) << "a module keeps the record it was given";

    // Initialising the collection again brings the authored record back.
    DataManager::instance->Init();
    EXPECT_EQ(DataManager::GetDataByTypeAndID(Get<ProbeMovement>("First").Get(), "Probe"), authored);

    auto stranger = std::make_shared<ProbeData>();
    stranger->id = "Nobody";
    DataManager::SetDataByType(stranger);
    EXPECT_EQ(DataManager::GetDataByTypeAndID(Get<ProbeMovement>("First").Get(), "Probe"), authored);
}

// What the designers' tooling asks of the tables: the tables an enemy reads, the sheets' export links, and the boss
// balance as the remote configuration takes it.
TEST_F(TuningRecords, TheToolingNamesTheTablesTheSheetsAndTheBossBalance) {
    LoadProbes(0);
    EXPECT_THAT(Get<CountingEnemy>("First")->GetPossibleTables(), testing::ElementsAre("Probe")) << "each id once";

    AdaptiveModeGoogleDocLinks links;
    links.baseURL = "https://sheets.example/d/abc";
    links.sheets = {0, 1204};
    EXPECT_THAT(links.GetURLList(), testing::ElementsAre("https://sheets.example/d/abc/export?format=csv&gid=0",
                                                         "https://sheets.example/d/abc/export?format=csv&gid=1204"));

    BossesBalanceDataSO balance;
    balance.bossesBalanceData.bossBalanceData.push_back({.damage = 2, .visionDistance = 9});
    balance.ToClipboard();
    const BossesBalanceData copied = BossesBalanceData::FromJson(Clipboard::Text());
    ASSERT_EQ(copied.bossBalanceData.size(), 1u);
    EXPECT_EQ(copied.bossBalanceData[0].damage, 2);
    EXPECT_EQ(copied.bossBalanceData[0].visionDistance, 9);
}

TEST_F(TuningRecords, AModuleGivenARecordOfAnotherKindGetsNone) {
    EXPECT_EQ(DataProvider::GetData<ProbeData>(std::make_shared<MovementModData>(), *Spawn<ProbeMovement>()), nullptr);
    EXPECT_EQ(DataProvider::GetData<ProbeData>(nullptr, *Spawn<ProbeMovement>()), nullptr);
}

TEST_F(TuningRecords, AMissingTextFallsBackToTheFirstAndAMalformedOneKeepsTheAuthoredValues) {
    RemoteConfigInitter::CurrentAdaptiveModeIndex = 4;
    LoadProbes(1);
    RemoteConfigInitter::CurrentAdaptiveModeIndex = 0;
    EXPECT_FLOAT_EQ(Record("First").speed, 1.5f);
    EXPECT_EQ(TakeWarnings().size(), 1u) << "one for the level, not one for each enemy";

    Write("tables/AdaptiveData_0.csv", "Probe,Speed\n0,1\n");
    LoadProbes(0);
    EXPECT_FLOAT_EQ(Record("First").speed, 7);
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u) << "one for the malformed table, not one for each of its enemies";
    EXPECT_THAT(warnings[0], testing::HasSubstr("Probe"));
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(Get<CountingEnemy>("First")->Current(), Get<ProbeMovement>("First").Get()) << "it still works";
}

} // namespace
} // namespace topfloor
