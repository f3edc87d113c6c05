/*
 * Follows configuration values from a remote JSON object, through the SDK, into the static fields
 * of RemoteConfigInitter that the game reads. The fixture writes a set of shipped tables, and Wake
 * then simulates a launch with a given remote object and loads a holder component that fills the
 * fields. Scalars fall back on a default for their key, while tables fall back on the shipped
 * asset. Because the fields are static, a test may also set one directly and call the static
 * readers without waking a holder.
 */
#include <fstream>

#include "ai/Register.h"
#include "ai/tuning/BossBalanceData.h"
#include "economy/BossRewardAdGoldItems.h"
#include "economy/BossRewardProposalSO.h"
#include "economy/Register.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/WeaponsAmmoData.h"
#include "engine/content/AssetLibrary.h"
#include "framework/Register.h"
#include "framework/ValueVariables.h"
#include "sdk/Sdk.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RemoteConfigInitterTest : public EngineTest {
protected:
    // The tables contain deliberate edge cases: a last gold row whose bound is 0, two rows for the
    // same weapon of which the first must win, and a third-person variable whose default is the
    // opposite of what the wake sets.
    RemoteConfigInitterTest() {
        Write("assets/tables.yaml", R"(
            Gold: {BossRewardAdGoldLevelsInfoSO: {Data: {items: [{MaxContract: 3, GoldCount: 100},
                                                                 {MaxContract: 6, GoldCount: 200},
                                                                 {MaxContract: 0, GoldCount: 500}]}}}
            Ammo: {WeaponAmmoDataSO: {WeaponsAmmoData: {WeaponAmmoData: [
                {WeaponId: weaponPistol, AmmoPerLevelData: [10, 14, 20]},
                {WeaponId: weaponPistol, AmmoPerLevelData: [1]}]}}}
            ThirdPerson: {BooleanVariable: {_defaultValue: true}}
            Prices: {BossRewardProposalSO: {ItemsCostData: {data: [{id: weaponUzi, cost: 300}, {id: ammoUzi, cost: 40}]}}}
        )");
    }

    /// Launches the game on this game_settings object, then wakes a holder of the shipped tables. The values it fills
    /// outlive the launch, as they outlive a scene.
    void Wake(const std::string& gameSettings = "{}") {
        // Restart comes first and the registrations follow it, so that the classes are known by
        // the time the scene is loaded.
        Restart();
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        // The stream is a temporary, so the file is closed and fully written at the end of this
        // statement, before the SDK is initialized from it.
        std::ofstream(DataDirectory() / "remote-config.json") << R"({"game_settings": )" << gameSettings << "}";
        Sdk::Initialize("");
        Step();
        // Loaded last, because the holder copies the SDK's values into the static fields when it
        // wakes. Values arriving later would need another holder.
        LoadScene(
            R"([{name: Config, RemoteConfigInitter: {bossRewardData: tables/Prices, bossRewardAdGoldInfo: tables/Gold, ammoDataSO: tables/Ammo,
                        thirdPerson: {useMode: useVariable, variable: tables/ThirdPerson}}}])");
    }

    // An unknown id does not fail but costs 0, so a 0 here may mean either a free item or one the
    // list does not have.
    static int PriceOf(std::string_view id) {
        return RemoteConfigInitter::bossRewardProposal->GetCostDataById(id).cost;
    }

    // Answers {-1} for a weapon without a row, which keeps it distinct from a row with an empty
    // list.
    static std::vector<int> AmmoOf(std::string_view weapon) {
        const auto row = RemoteConfigInitter::WeaponsAmmoData->GetAmmoInfoByWeaponId(weapon);
        return row.value_or(std::vector<int>{-1});
    }
};

TEST_F(RemoteConfigInitterTest, WithoutRemoteValuesTheKeyDefaultsApply) {
    Wake();

    EXPECT_EQ(RemoteConfigInitter::contractRewardCosts, "100,100,110,120,130,140,150,160,170");
    EXPECT_EQ(RemoteConfigInitter::bossRewardA1_AdWatchCountMax, 1) << "the key's default replaces the initial 2";
    EXPECT_EQ(RemoteConfigInitter::adaptiveStartLevel, 10);
    EXPECT_EQ(RemoteConfigInitter::adaptiveAvgPerLevel, 2);
    EXPECT_EQ(RemoteConfigInitter::levelsFlowIndex, 0);
    EXPECT_EQ(RemoteConfigInitter::firstWeaponId, "");
    EXPECT_EQ(RemoteConfigInitter::itemMoneyAmounts, "");
    EXPECT_EQ(RemoteConfigInitter::metaMode, 0);
    // Mode 0 switches off all three flags derived from the mode.
    EXPECT_FALSE(RemoteConfigInitter::FiniteAmmo() || RemoteConfigInitter::HasButton() ||
                 RemoteConfigInitter::WeaponAutoReload());
    EXPECT_EQ(RemoteConfigInitter::shopPriceMode, static_cast<int>(ShopPriceMode::PriceMode_Standard));
    // The asset's default is true, so reading false proves that the wake wrote to the variable.
    EXPECT_FALSE(LoadAsset<BooleanVariable>("tables/ThirdPerson")->Value()) << "third person starts off";
    EXPECT_THAT(AmmoOf("weaponPistol"), ElementsAre(10, 14, 20)) << "the shipped table, first row first";
    EXPECT_THAT(AmmoOf("weaponpistol"), ElementsAre(-1)) << "ids match in their exact case";
    // A missing key is the normal case and must not warn.
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RemoteConfigInitterTest, RemoteKeysFillTheValuesOnEveryWake) {
    // The values for the keys checked in the test above differ from their defaults there, so a key
    // that was not read would show. The unknown key must simply be ignored.
    Wake(R"({"first_weapon": "weaponUzi", "cost_skins": "5,6", "reward_by_contracts": "1,2",
             "reward_moneyitem": "50,75", "difficulty_by_contracts": "3", "meta_mode": 2,
             "boss_reward_a1_ad_watch_count_max": 4, "adaptive_mode": 1, "adaptive_start_level": -1,
             "adaptive_avg_per_level": 3, "levels_flow_index": 2, "unknown_key": true})");

    EXPECT_EQ(RemoteConfigInitter::firstWeaponId, "weaponUzi");
    EXPECT_EQ(RemoteConfigInitter::skinCosts, "5,6");
    EXPECT_EQ(RemoteConfigInitter::contractRewardCosts, "1,2");
    EXPECT_EQ(RemoteConfigInitter::itemMoneyAmounts, "50,75");
    EXPECT_EQ(RemoteConfigInitter::difficultyValues, "3");
    EXPECT_EQ(RemoteConfigInitter::bossRewardA1_AdWatchCountMax, 4);
    EXPECT_EQ(RemoteConfigInitter::CurrentAdaptiveModeIndex, 1);
    // A negative number passes through as it is; no range is applied to it.
    EXPECT_EQ(RemoteConfigInitter::adaptiveStartLevel, -1);
    EXPECT_EQ(RemoteConfigInitter::adaptiveAvgPerLevel, 3);
    EXPECT_EQ(RemoteConfigInitter::levelsFlowIndex, 2);
    EXPECT_TRUE(RemoteConfigInitter::FiniteAmmo());
    EXPECT_FALSE(RemoteConfigInitter::HasButton());
    EXPECT_FALSE(RemoteConfigInitter::WeaponAutoReload());

    // The next holder takes what the SDK holds by then.
    Wake(R"({"meta_mode": 1})");
    // This second object names only meta_mode. The other keys go back to their defaults instead of
    // keeping what the first launch set, as firstWeaponId and levelsFlowIndex show.
    EXPECT_EQ(RemoteConfigInitter::metaMode, 1);
    EXPECT_EQ(RemoteConfigInitter::firstWeaponId, "");
    EXPECT_EQ(RemoteConfigInitter::levelsFlowIndex, 0);
}

TEST_F(RemoteConfigInitterTest, MetaModesGiveTheirFlagsAndPanelNames) {
    struct Case {
        int mode;
        bool finiteAmmo, hasButton, autoReload;
        std::string_view name;
    };
    // Modes 1 to 3 all make ammunition finite; 1 adds the button and 3 the automatic reload.
    // Numbers without a mode, here 5 and -1, give no flags and an empty name instead of failing.
    for (const Case& c : {Case{0, false, false, false, "DEFAULT"}, Case{1, true, true, false, "BUTTON"},
                          Case{2, true, false, false, "FORCED_GUN"}, Case{3, true, false, true, "RELOAD_GUN"},
                          Case{5, false, false, false, ""}, Case{-1, false, false, false, ""}}) {
        // The flags read this static field, while MetaModeName works on its argument, so no launch
        // is needed for this test.
        RemoteConfigInitter::metaMode = c.mode;
        EXPECT_EQ(RemoteConfigInitter::FiniteAmmo(), c.finiteAmmo) << c.mode;
        EXPECT_EQ(RemoteConfigInitter::HasButton(), c.hasButton) << c.mode;
        EXPECT_EQ(RemoteConfigInitter::WeaponAutoReload(), c.autoReload) << c.mode;
        EXPECT_EQ(RemoteConfigInitter::MetaModeName(c.mode), c.name) << c.mode;
    }
}

TEST_F(RemoteConfigInitterTest, AdvertGoldFollowsTheContractThresholds) {
    Wake();
    // The first row whose MaxContract is greater than the contract pays. Contracts 0 and 2 are
    // below 3 and pay 100; contract 3 is not, so it moves on to the row bounded by 6 and pays 200.
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(0), 100);
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(2), 100);
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(3), 200);
    // Contract 10 is past both 3 and 6 and lands on the last row, whose own bound of 0 is not
    // tested.
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(10), 500) << "the last row pays whatever its bound";

    // A single row is first and last at once, so it pays 50 below its bound of 2 and above it as
    // well.
    RemoteConfigInitter::bossRewardAdGoldItems =
        std::make_shared<BossRewardAdGoldItems>(std::vector{BossRewardAdGoldItem{2, 50}});
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(0), 50);
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(9), 50);

    // A table without rows has no last row to fall back on, and a fixed 300 is paid.
    RemoteConfigInitter::bossRewardAdGoldItems = std::make_shared<BossRewardAdGoldItems>();
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(0), 300);
}

TEST_F(RemoteConfigInitterTest, RemoteTablesReplaceTheShippedOnesOnlyWhenGiven) {
    // Each remote table is a JSON text inside a JSON string, hence the escaped quotes, and it is
    // parsed separately from the object around it. Unknown fields such as extra are ignored.
    Wake(
        R"({"boss_reward_ad_gold_items_json": "{\"items\": [{\"MaxContract\": 1, \"GoldCount\": 7}, {\"GoldCount\": 9}]}",
             "weapons_ammo_data": "{\"WeaponAmmoData\": [{\"WeaponId\": \"weaponUzi\", \"AmmoPerLevelData\": [30, 40]}], \"extra\": 1}"})");
    // Contract 0 is below the bound of 1 and pays 7. Contract 1 goes to the last row, which may
    // leave out MaxContract because its bound is not used.
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(0), 7);
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(1), 9);
    EXPECT_THAT(AmmoOf("weaponUzi"), ElementsAre(30, 40));
    // Tables are not merged: a weapon that only the shipped table knows has no row any more.
    EXPECT_THAT(AmmoOf("weaponPistol"), ElementsAre(-1)) << "the remote table replaces the shipped one whole";

    EXPECT_EQ(PriceOf("weaponUzi"), 300) << "no remote prices: the shipped ones stay in force";
    EXPECT_EQ(PriceOf("ammoUzi"), 40);

    // Three different cases in one launch: a valid table without rows, an empty text, and a price
    // list in which perkX has no cost and so reads as 0.
    Wake(R"({"weapons_ammo_data": "{\"WeaponAmmoData\": []}", "boss_reward_ad_gold_items_json": "",
             "boss_reward_proposal_json": "{\"data\": [{\"id\": \"weaponBow\", \"cost\": 90}, {\"id\": \"perkX\"}]}"})");
    EXPECT_EQ(PriceOf("weaponBow"), 90);
    EXPECT_EQ(PriceOf("perkX"), 0);
    EXPECT_EQ(PriceOf("weaponUzi"), 0) << "the remote list replaces the shipped one whole";
    EXPECT_THAT(AmmoOf("weaponPistol"), ElementsAre(-1)) << "an empty remote table is still a table";
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(0), 100) << "an empty text keeps the shipped one";
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RemoteConfigInitterTest, FaultyRemoteValuesKeepTheShippedOnesAndNameTheirKey) {
    // Each faulty key fails in its own way: a number given as text, a fraction, a value too large
    // for an int, a number where text belongs, a bound given as text, a JSON text cut short, and
    // an object where a list belongs. Nothing is converted or rounded to make it fit.
    Wake(R"({"meta_mode": "2", "adaptive_start_level": 1.5, "levels_flow_index": 99999999999,
             "first_weapon": 3, "adaptive_avg_per_level": 4,
             "boss_reward_ad_gold_items_json": "{\"items\": [{\"MaxContract\": \"1\"}]}",
             "weapons_ammo_data": "{\"WeaponAmmoData\": [{\"WeaponId\": \"weaponUzi\"",
             "boss_reward_proposal_json": "{\"data\": {\"id\": \"weaponBow\"}}"})");

    EXPECT_EQ(RemoteConfigInitter::metaMode, 0);
    EXPECT_EQ(RemoteConfigInitter::adaptiveStartLevel, 10);
    EXPECT_EQ(RemoteConfigInitter::levelsFlowIndex, 0);
    EXPECT_EQ(RemoteConfigInitter::firstWeaponId, "");
    // Faults are handled key by key, so one bad value does not discard the rest of the object.
    EXPECT_EQ(RemoteConfigInitter::adaptiveAvgPerLevel, 4) << "the sound keys still apply";
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(10), 500);
    EXPECT_THAT(AmmoOf("weaponPistol"), ElementsAre(10, 14, 20));

    const auto warnings = TakeWarnings();
    EXPECT_EQ(PriceOf("weaponUzi"), 300);
    // Four scalars and three tables are faulty, which makes seven warnings. This is asserted
    // because the lines below index into the list.
    ASSERT_EQ(warnings.size(), 7u);
    // Warnings follow the order in which the holder reads its keys, not the order in the JSON,
    // where meta_mode comes first. Reordering those reads means reordering these lines.
    EXPECT_THAT(warnings[0], HasSubstr("first_weapon"));
    EXPECT_THAT(warnings[1], HasSubstr("meta_mode"));
    EXPECT_THAT(warnings[2], HasSubstr("adaptive_start_level"));
    EXPECT_THAT(warnings[3], HasSubstr("levels_flow_index"));
    EXPECT_THAT(warnings[4], HasSubstr("boss_reward_proposal_json"));
    EXPECT_THAT(warnings[5], HasSubstr("boss_reward_ad_gold_items_json"));
    EXPECT_THAT(warnings[6], HasSubstr("weapons_ammo_data"));
}

TEST_F(RemoteConfigInitterTest, NumberListsAnswerNoneForWhatTheirReadersMustNotUse) {
    // Spaces after a comma are accepted, and so are negative numbers. The second argument is used
    // only to name the key in a warning.
    EXPECT_EQ(RemoteConfigInitter::ParseNumberList("10, 20,30", "reward_moneyitem"), (std::vector{10, 20, 30}));
    EXPECT_EQ(RemoteConfigInitter::ParseNumberList("-5", "cost_skins"), (std::vector{-5}));
    EXPECT_EQ(RemoteConfigInitter::ParseNumberList("", "cost_skins"), std::nullopt);
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << "an empty list is the usual case";

    // A word, a gap between commas, a trailing comma, a fraction and a number beyond int: any one
    // of them rejects the whole list, so a reader never gets a shortened list whose positions have
    // shifted.
    for (const char* faulty : {"1,x,3", "1,,3", "1,", "2.5", "99999999999"}) {
        EXPECT_EQ(RemoteConfigInitter::ParseNumberList(faulty, "reward_moneyitem"), std::nullopt) << faulty;
        // Taking the warnings also empties them, so each pass sees exactly the one it caused.
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("reward_moneyitem"))) << faulty;
    }
    // The third argument asks for 3 numbers. The text is well formed but has only two, so it is
    // refused with a warning like a faulty one.
    EXPECT_EQ(RemoteConfigInitter::ParseNumberList("1,2", "cost_skins", 3), std::nullopt);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("cost_skins")));
}

TEST_F(RemoteConfigInitterTest, TheShippedHolderBringsTheShippedTables) {
    // Both registrations are needed before the load, because the holder's template also brings in
    // the boss balance data.
    RegisterEconomy(Use<ClassRegistry>());
    RegisterAi(Use<ClassRegistry>());
    LoadScene("[{template: economy/remote_config}]");
    ASSERT_TRUE(RemoteConfigInitter::bossesBalanceData);
    // These figures pin the shipped content, not the small tables written by the fixture.
    // Rebalancing the game's assets means updating them here.
    EXPECT_EQ(RemoteConfigInitter::bossesBalanceData->GetData(0).visionDistance, 7);
    EXPECT_EQ(AmmoOf("weaponPistol").size(), 5u);
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(0), 150);
    EXPECT_EQ(RemoteConfigInitter::GetGoldByContract(20), 400);
    EXPECT_EQ(PriceOf("weaponRevolver"), 250);
}

TEST_F(RemoteConfigInitterTest, TheAmmunitionTableTravelsAsCompactJson) {
    WeaponsAmmoData table;
    table.WeaponAmmoData = {{"weaponUzi", {30, 40}}, {"weaponBow", {}}};
    const std::string text = table.ToJson();
    // The output has no spaces, and the fields of a row come in alphabetical order, whatever their
    // order in the struct. Rows keep their own order, and an empty list is written out as [] so
    // the row survives the round trip.
    EXPECT_EQ(text, R"({"WeaponAmmoData":[{"AmmoPerLevelData":[30,40],"WeaponId":"weaponUzi"},)"
                    R"({"AmmoPerLevelData":[],"WeaponId":"weaponBow"}]})");
    const WeaponsAmmoData back = WeaponsAmmoData::FromJson(text);
    ASSERT_EQ(back.WeaponAmmoData.size(), 2u);
    EXPECT_EQ(back.WeaponAmmoData[0].WeaponId, "weaponUzi");
    EXPECT_THAT(back.WeaponAmmoData[0].AmmoPerLevelData, ElementsAre(30, 40));
    // An object without the list gives an empty table, but a text whose outermost value is not an
    // object throws, so callers that parse remote text have to catch it.
    EXPECT_THAT(WeaponsAmmoData::FromJson("{}").WeaponAmmoData, IsEmpty());
    EXPECT_THROW(WeaponsAmmoData::FromJson("[]"), std::invalid_argument);
}

} // namespace
} // namespace topfloor
