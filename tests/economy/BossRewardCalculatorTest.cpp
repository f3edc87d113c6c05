/*
 * Checks how boss rewards are priced, how the pair of offers is picked and how the shipped reward
 * tables turn into JSON. The fixture spawns a picker over the small catalogue, and the tests drive
 * it through its boss count and its list of items already offered for money. Both are kept in
 * Prefs, so some tests write or read the stored keys directly instead of going through the picker.
 * The last test needs no picker: it loads shipped assets, copies them to the clipboard and parses
 * that text back.
 */
#include <set>

#include <gmock/gmock.h>

#include "economy/BossReward.h"
#include "economy/BossRewardAdGoldItems.h"
#include "economy/BossRewardProposalSO.h"
#include "economy/ItemsFixture.h"
#include "economy/PlayerItem.h"
#include "economy/WeaponsAmmoData.h"
#include "engine/content/AssetLibrary.h"
#include "engine/platform/Clipboard.h"
#include "engine/storage/Prefs.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The boss reward's picker over the small catalogue, whose locked items are the rifle, a perk, the armour and the
/// money bag; cheat-ups come at bosses 1, 3 and 5, written out of order, and every third boss after.
class BossRewardPicker : public ItemsFixture {
protected:
    BossRewardPicker() {
        // The callback fills in the fields before Init runs. It can look items up because the
        // ItemsFixture constructor, which loads the catalogue, has already finished.
        picker = Spawn<BossReward>([this](BossReward& reward) {
            reward.itemsCollection = catalogue;
            reward.cheatUpInfo = {.LevesToCheatUp = {5, 1, 3}, .AutoCheatUpPeriod = 3};
            reward.FirstRewardForMoney = Item("weapon_pistol");
            reward.FirstRewardForRewardVideo = Item("scope");
        });
        picker->Init();
    }

    // Hides the two-argument Item of ItemsFixture, so a plain Item call in these tests looks an
    // item up and does not write a template.
    Ref<PlayerItem> Item(std::string_view id) const { return catalogue->GetItemById(id); }

    static std::string Id(const Ref<PlayerItem>& item) { return item ? item->id : "none"; }

    Ref<BossReward> picker;
};

TEST_F(BossRewardPicker, PricesFollowTheBalanceAndJumpAtTheCheatUpCounts) {
    // Pairs of balance and expected price. A balance of 0 or 80 still gets 500, more than the
    // player has, while from 120 up the price stays below the balance: 260 gives 200, and 1000 and
    // 1001 both give 900.
    const std::pair<int, int> down[] = {{0, 500},   {80, 500},   {120, 100},  {150, 100},  {151, 100},
                                        {260, 200}, {1000, 900}, {1001, 900}, {1234, 1100}};
    picker->SetCheatCounter(2);
    for (const auto& [money, price] : down) EXPECT_EQ(picker->GetItemPrice(money), price) << money;
    picker->SetCheatCounter(3);
    // Count 3 is a cheat-up, so the balance of 1234 that cost 1100 at count 2 now costs 1700, more
    // than the player holds. An empty balance keeps its price of 500.
    EXPECT_EQ(picker->GetItemPrice(1234), 1700);
    EXPECT_EQ(picker->GetItemPrice(0), 500);

    std::vector<int> cheatUps;
    for (int count = 1; count <= 15; ++count) {
        picker->SetCheatCounter(count);
        if (picker->RewardCalculator()->NeedCheatUp()) cheatUps.push_back(count);
    }
    // The listed counts 1, 3 and 5 come first, whatever their order in the settings. After the
    // highest, the period of 3 takes over: 5 + 3 = 8, then 11 and 14.
    EXPECT_THAT(cheatUps, ElementsAre(1, 3, 5, 8, 11, 14));
    EXPECT_EQ(Prefs::GetInt("CheatCounter"), 15);
    // SetCheatCounter stores the count, as the 15 left by the loop shows. With the key gone, the
    // getter falls back to 1.
    Prefs::DeleteKey("CheatCounter");
    EXPECT_EQ(picker->CheatCounter(), 1) << "the first boss before anything set the count";
}

TEST_F(BossRewardPicker, TheFirstPairIsAsAuthoredAndLaterOnesLeaveOutWhatWasOfferedForMoney) {
    // Stored text that cannot be parsed counts as no record, so the authored pair comes back
    // instead of an error.
    for (const char* stored : {"", "not json"}) {
        Prefs::SetString("BossReward", stored);
        const BossRewardItemInfo first = picker->GetRewards();
        EXPECT_EQ(Id(first.ItemForMoney()), "weapon_pistol") << "even though it is unlocked";
        EXPECT_EQ(Id(first.ItemForRewardedVideo()), "scope");
    }

    // Once one item is on record the authored pair is no longer used. The rifle then goes to the
    // advert and ghost is left out, so of the four locked items only the armour and the money bag
    // remain for money.
    picker->SetItemForMoneyShowed(Item("ghost"));
    EXPECT_EQ(Prefs::GetString("BossReward"), R"({"rewarditems":["ghost"]})");
    std::set<std::string> forMoney;
    for (int draw = 0; draw < 40; ++draw) {
        const BossRewardItemInfo pair = picker->GetRewards();
        EXPECT_EQ(Id(pair.ItemForRewardedVideo()), "weapon_rifle") << "the advert gives a locked weapon first";
        forMoney.insert(Id(pair.ItemForMoney()));
    }
    EXPECT_EQ(forMoney, (std::set<std::string>{"armor", "money_bag"}));

    // With ghost, armour and money bag all on record, the money side stays empty. The advert side
    // ignores the record and draws from all four locked items, so the rifle is no longer its fixed
    // answer.
    picker->SetItemForMoneyShowed(Item("armor"));
    picker->SetItemForMoneyShowed(Item("money_bag"));
    std::set<std::string> rewarded;
    for (int draw = 0; draw < 60; ++draw) {
        const BossRewardItemInfo pair = picker->GetRewards();
        EXPECT_FALSE(pair.ItemForMoney()) << "everything else was offered for money";
        rewarded.insert(Id(pair.ItemForRewardedVideo()));
    }
    EXPECT_EQ(rewarded, (std::set<std::string>{"weapon_rifle", "ghost", "armor", "money_bag"}));
}

TEST_F(BossRewardPicker, AnItemOfferedTwiceOrNoItemIsRefusedAndLeavesTheRecordAlone) {
    picker->SetItemForMoneyShowed(Item("ghost"));
    const std::string record = Prefs::GetString("BossReward");
    // The repeat is logged as an error and the missing item below only as a warning. Neither
    // throws, so a caller sees no failure, and the stored text must stay the same to the letter.
    picker->SetItemForMoneyShowed(Item("ghost"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Такой же айтем есть в списке")));
    picker->SetItemForMoneyShowed({});
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("money item is null")));
    EXPECT_EQ(Prefs::GetString("BossReward"), record);
}

TEST_F(BossRewardPicker, ACalculatorNeedsCheatUpCountsAndAPositivePeriod) {
    // Each call breaks one rule and keeps the other, so each check is proved by itself: the list
    // must not be empty, and the period must be above zero.
    EXPECT_THROW(BossRewardCalculator(catalogue, {.LevesToCheatUp = {}, .AutoCheatUpPeriod = 3}),
                 std::invalid_argument);
    EXPECT_THROW(BossRewardCalculator(catalogue, {.LevesToCheatUp = {2}, .AutoCheatUpPeriod = 0}),
                 std::invalid_argument);
}

TEST_F(BossRewardPicker, TheShippedTablesCopyAsTheRemoteConfigurationsJsonAndReadBackTheSame) {
    const Ref<BossRewardAdGoldLevelsInfoSO> gold = LoadAsset<BossRewardAdGoldLevelsInfoSO>("economy/boss_ad_gold");
    gold->ToClipboard();
    // Pins the field names and their order as well as the first row, since the text is compared
    // from its first character.
    EXPECT_THAT(Clipboard::Text(), testing::StartsWith(R"({"items":[{"GoldCount":150,"MaxContract":3},)"));
    const BossRewardAdGoldItems back = BossRewardAdGoldItems::FromJson(Clipboard::Text());
    ASSERT_EQ(back.Items().size(), gold->Data.Items().size());
    EXPECT_EQ(back.Items().back().GoldCount, gold->Data.Items().back().GoldCount);

    const Ref<BossRewardProposalSO> prices = LoadAsset<BossRewardProposalSO>("economy/boss_prices");
    prices->ToClipboard();
    EXPECT_EQ(ItemsCostData::FromJson(Clipboard::Text()).Data(), prices->ItemsCostData.Data());

    const Ref<WeaponAmmoDataSO> ammo = LoadAsset<WeaponAmmoDataSO>("economy/ammo");
    ammo->ToClipboard();
    EXPECT_THAT(Clipboard::Text(), testing::StartsWith(R"({"WeaponAmmoData":[{)"));
    const WeaponsAmmoData table = WeaponsAmmoData::FromJson(Clipboard::Text());
    // An empty table would let the loop below pass without comparing a single row.
    ASSERT_FALSE(ammo->WeaponsAmmoData.WeaponAmmoData.empty());
    ASSERT_EQ(table.WeaponAmmoData.size(), ammo->WeaponsAmmoData.WeaponAmmoData.size());
    for (const WeaponAmmoData& row : ammo->WeaponsAmmoData.WeaponAmmoData) {
        EXPECT_EQ(table.GetAmmoInfoByWeaponId(row.WeaponId), row.AmmoPerLevelData) << row.WeaponId;
    }
}

} // namespace
} // namespace topfloor
