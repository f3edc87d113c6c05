/*
 * Checks lookups, prices and random draws of the item catalogue that ItemsFixture builds. Single
 * draws are random, so the tests repeat them and compare the set or the share of what came up. Two
 * kinds of stored state steer the draws: the ids last unlocked on the reward screen, and the
 * unlock flag of each item. Tests write those Prefs keys directly and then ask the catalogue
 * again.
 */
#include <set>

#include "ItemsFixture.h"
#include "engine/storage/Prefs.h"

namespace topfloor {
namespace {

using ItemsCollectionTest = ItemsFixture;

// Turns items into ids so that a failed match prints readable names. An empty reference becomes a
// visible entry and does not crash the test.
std::vector<std::string> Ids(const std::vector<Ref<PlayerItem>>& items) {
    std::vector<std::string> ids;
    for (const Ref<PlayerItem>& item : items) ids.push_back(item ? item->id : "(none)");
    return ids;
}

TEST_F(ItemsCollectionTest, ListsAndFindsItemsInCatalogueOrder) {
    EXPECT_THAT(Ids(catalogue->GetAllItems()),
                testing::ElementsAre("weapon_pistol", "scope", "grip", "weapon_rifle", "stock", "haste", "vampire",
                                     "ghost", "kit_small", "kit_big", "kit_huge", "armor", "money_bag"));
    // Leaves out the two excluded items, where GetPerk counts from 0 and so gives vampire, and the
    // locked rifle, ghost, armour and money bag. The stock stays although its rifle is locked: an
    // upgrade is judged by its own state.
    EXPECT_THAT(Ids(catalogue->GetAllAvailableItems({catalogue->GetItemById("scope"), catalogue->GetPerk(1)})),
                testing::ElementsAre("weapon_pistol", "grip", "stock", "haste", "kit_small", "kit_big", "kit_huge"));

    // Compares the objects themselves, so both lookups must lead to the same one and not to equal
    // copies.
    EXPECT_EQ(catalogue->GetItemById("stock").Target(), catalogue->GetUpgradesById("stock").Target());
    EXPECT_TRUE(catalogue->IsWeapon("weapon_rifle"));
    EXPECT_FALSE(catalogue->IsWeapon("haste"));
    EXPECT_TRUE(catalogue->IsPerk("ghost"));
    // Ids are matched with case.
    EXPECT_FALSE(catalogue->GetPerkById("Ghost"));
    // The catalogue has two weapons, at 0 and 1. An index outside that range, above or below,
    // gives the last weapon.
    EXPECT_EQ(catalogue->GetWeaponInArray(3)->id, "weapon_rifle");
    EXPECT_EQ(catalogue->GetWeaponInArray(-1)->id, "weapon_rifle");

    // An empty id finds nothing, even when an item carries one.
    catalogue->GetArmorItem()->id = "";
    EXPECT_FALSE(catalogue->GetItemById(""));
}

TEST_F(ItemsCollectionTest, PricesComeFromThePriceList) {
    EXPECT_EQ(catalogue->GetItemCost("weapon_rifle"), 400);
    EXPECT_EQ(catalogue->GetItemCost("haste"), 90);
    EXPECT_EQ(catalogue->GetItemCost("ghost"), 0);
    // An id without an entry yields a blank record that costs 0. DefaultValue, with its cost of
    // -1, is not what a failed lookup returns.
    const ItemCostData missing = catalogue->itemsCostDataSO->CostData.GetCostDataById("ghost");
    EXPECT_EQ(missing.Id(), "");
    EXPECT_EQ(missing.Cost(), 0);
    EXPECT_EQ(ItemCostData::DefaultValue.Cost(), -1);
}

TEST_F(ItemsCollectionTest, APriceListReadsItsJsonForm) {
    // Fields the list does not know, such as note, are skipped, and a missing cost reads as 0.
    const ItemsCostData list =
        ItemsCostData::FromJson(R"({"data": [{"id": "scope", "cost": 120, "note": 1}, {"id": "x"}]})");
    EXPECT_THAT(list.Data(), testing::ElementsAre(ItemCostData("scope", 120), ItemCostData("x", 0)));
    EXPECT_EQ(ItemsCostData::FromJson(list.ToJson()).Data(), list.Data());
    // In turn: an array at the top, a number as id, a fractional cost and text that is no JSON.
    // They all end in the same exception type, so a caller needs to catch only one.
    for (const char* faulty : {"[1]", "{\"data\": [{\"id\": 5}]}", "{\"data\": [{\"cost\": 1.5}]}", "not json"})
        EXPECT_THROW(ItemsCostData::FromJson(faulty), std::invalid_argument) << faulty;
}

TEST_F(ItemsCollectionTest, AnUpgradeIsDrawnFromTheWeaponsOwn) {
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(catalogue->GetWeaponUpgrade(catalogue->GetWeaponById("weapon_pistol"))->id);
    // The set sorts its ids, so grip comes before scope although the catalogue lists them the
    // other way round. The rifle's stock must not turn up.
    EXPECT_THAT(drawn, testing::ElementsAre("grip", "scope"));
    EXPECT_FALSE(catalogue->GetWeaponUpgrade(Ref<PlayerWeapon>()));
}

TEST_F(ItemsCollectionTest, TheWeaponLastUnlockedOnTheRewardScreenIsOfferedNext) {
    const Ref<PlayerWeapon> pistol = catalogue->GetWeaponById("weapon_pistol");
    const Ref<PlayerWeapon> rifle = catalogue->GetWeaponById("weapon_rifle");
    std::vector<Ref<PlayerWeapon>> onlyPistol = {pistol};

    Prefs::SetString("LastUnlockedForMoney", "weapon_pistol");
    // The remembered weapon wins even over the exclude list, which names the pistol here.
    EXPECT_EQ(catalogue->GetRandomWeapon(&onlyPistol).Target(), pistol.Target());
    // The money key still names the pistol, so this shows that the advert key is looked at first.
    Prefs::SetString("LastUnlockedForAd", "weapon_rifle");
    EXPECT_EQ(catalogue->GetRandomWeapon(&onlyPistol).Target(), rifle.Target());

    std::vector<Ref<PlayerWeapon>> both = {pistol, rifle};
    // With every weapon excluded nothing is drawn, although both keys still name a weapon. Callers
    // must be ready for an empty result.
    EXPECT_FALSE(catalogue->GetRandomWeapon(&both));

    // Ids that name no weapon leave the draw to the weights.
    Prefs::SetString("LastUnlockedForAd", "haste");
    Prefs::SetString("LastUnlockedForMoney", "");
    EXPECT_EQ(catalogue->GetRandomWeapon(&onlyPistol).Target(), rifle.Target());
}

TEST_F(ItemsCollectionTest, TheUnlockedDrawConsidersOnlyWeaponsOfThatState) {
    int rifles = 0;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(catalogue->GetRandomWeapon(nullptr, true)->id, "weapon_pistol");
        if (catalogue->GetRandomWeapon(nullptr)->id == "weapon_rifle") ++rifles;
    }
    // The rifle weighs three times the pistol.
    EXPECT_NEAR(rifles, 300, 45);

    std::vector<Ref<PlayerWeapon>> exclude;
    // The call also writes to the caller's list: weapons in the wrong state are added to it, so a
    // list that is used again has grown.
    EXPECT_EQ(catalogue->GetRandomWeapon(&exclude, false)->id, "weapon_rifle");
    ASSERT_EQ(exclude.size(), 1u);
    EXPECT_EQ(exclude[0]->id, "weapon_pistol");
}

TEST_F(ItemsCollectionTest, PerkDrawsFollowTheSameRules) {
    // Perks are excluded by id, where the weapon draw takes references.
    std::vector<std::string> exclude = {"haste"};
    for (int i = 0; i < 100; ++i) EXPECT_NE(catalogue->GetRandomPerkTemplate(&exclude)->id, "haste");
    std::set<std::string> unlocked;
    for (int i = 0; i < 200; ++i) unlocked.insert(catalogue->GetRandomPerkTemplate(nullptr, true)->id);
    EXPECT_THAT(unlocked, testing::ElementsAre("haste", "vampire"));

    Prefs::SetString("LastUnlockedForMoney", "ghost");
    // As with weapons, the perk last unlocked is offered straight away, until the list excludes
    // every perk.
    EXPECT_EQ(catalogue->GetRandomPerkTemplate(&exclude)->id, "ghost");
    std::vector<std::string> all = {"haste", "vampire", "ghost"};
    EXPECT_FALSE(catalogue->GetRandomPerkTemplate(&all));
}

TEST_F(ItemsCollectionTest, HealthPacksBeyondTheFirstNeedTheSecondUnlocked) {
    // The stored flag overrides unlockedByDefault, which is true for all three kits. With the
    // second kit locked the third is held back too, although it is unlocked itself.
    Prefs::SetInt("G_Unlockedkit_big", 0);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(catalogue->GetRandomHealthItem()->id, "kit_small");

    Prefs::SetInt("G_Unlockedkit_big", 1);
    // The third kit's own flag is not consulted: it is still drawn while stored as locked, because
    // the second one is open.
    Prefs::SetInt("G_Unlockedkit_huge", 0);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(catalogue->GetRandomHealthItem()->id);
    EXPECT_THAT(drawn, testing::ElementsAre("kit_big", "kit_huge", "kit_small"));
}

} // namespace
} // namespace topfloor
