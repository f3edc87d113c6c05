/*
 * Checks the items themselves, on templates taken from the fixture: the unlock mark, a weapon's
 * magazine by level, the text on its shop card, the amount in a money bag and the placing of a
 * pickup's effect. Much of an item's behaviour depends on static fields of RemoteConfigInitter,
 * which the tests set by hand before calling the item. Some items keep what they first read from
 * those fields, so the order of setting and calling is part of what is tested.
 */
#include <map>

#include "ItemsFixture.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/PlayerItem.h"
#include "economy/WeaponsAmmoData.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "flow/Register.h"

namespace topfloor {
namespace {

using PlayerItemTest = ItemsFixture;

// Builds a table in the shape RemoteConfigInitter holds, so a test can swap the whole table by
// assigning the shared pointer.
std::shared_ptr<const WeaponsAmmoData> Table(const std::string& json) {
    return std::make_shared<const WeaponsAmmoData>(WeaponsAmmoData::FromJson(json));
}

TEST_F(PlayerItemTest, UnlockStateFollowsTheStoredMarkAndOutlivesARestart) {
    const Ref<PlayerWeapon> pistol = Template<PlayerWeapon>("pistol");
    const Ref<PlayerWeapon> rifle = Template<PlayerWeapon>("rifle");
    EXPECT_TRUE(pistol->IsUnlocked());
    EXPECT_FALSE(rifle->IsUnlocked());

    // The key is G_Unlocked followed directly by the item's id. A stored mark overrules the
    // template's default, and 2 means locked even for the pistol, which starts unlocked.
    Prefs::SetInt("G_Unlockedweapon_pistol", 2);
    EXPECT_FALSE(pistol->IsUnlocked());

    rifle->Unlock();
    pistol->Unlock();
    Step();
    Restart();
    EXPECT_EQ(Prefs::GetInt("G_Unlockedweapon_rifle"), 1);
    EXPECT_EQ(Prefs::GetInt("G_Unlockedweapon_pistol"), 1);
}

TEST_F(PlayerItemTest, WeaponMagazineFollowsItsLevel) {
    const Ref<PlayerWeapon> pistol = Template<PlayerWeapon>("pistol");
    // The template's own list wins over any table.
    RemoteConfigInitter::WeaponsAmmoData = Table(R"({"WeaponAmmoData": [{"WeaponId": "weapon_pistol",
                                                     "AmmoPerLevelData": [1, 2, 3]}]})");
    // Each row is a level, its magazine and the gain of the next level. Level 0 gives 10 and the
    // next 15, hence 5; level 1 gains 25 - 15 = 10. Level 7 lies past the last entry, so it takes
    // that entry's 25 and has nothing more to gain.
    const std::vector<std::pair<int, std::pair<int, int>>> cases = {
        {0, {10, 5}}, {1, {15, 10}}, {2, {25, 0}}, {7, {25, 0}}};
    for (const auto& [level, expected] : cases) {
        pistol->SetLevel(level);
        // The level itself is not capped, only the lookup: 7 is what Level returns and what ends
        // up in Prefs under the weapon's id.
        EXPECT_EQ(pistol->Level(), level);
        EXPECT_EQ(pistol->GetMaxAmmo(), expected.first) << "level " << level;
        EXPECT_EQ(pistol->GetNextAmmoUpgradeAmount(), expected.second) << "level " << level;
    }
    EXPECT_EQ(Prefs::GetInt("G_Weapon_Level_weapon_pistol"), 7);
}

TEST_F(PlayerItemTest, AWeaponWithoutItsOwnListTakesTheTableRowOnceFound) {
    const Ref<PlayerWeapon> rifle = Template<PlayerWeapon>("rifle");
    RemoteConfigInitter::WeaponsAmmoData = Table(R"({"WeaponAmmoData": []})");
    EXPECT_EQ(rifle->ammoPerLevel(), nullptr);
    EXPECT_EQ(rifle->GetMaxAmmo(), 0);
    // Two calls met the missing row, but only one warning is left.
    EXPECT_EQ(TakeWarnings().size(), 1u);

    // A missing row is looked for again on the next call; a found one is kept.
    RemoteConfigInitter::WeaponsAmmoData = Table(R"({"WeaponAmmoData": [{"WeaponId": "weapon_rifle",
                                                     "AmmoPerLevelData": [30, 45]}]})");
    EXPECT_EQ(rifle->GetMaxAmmo(), 30);
    RemoteConfigInitter::WeaponsAmmoData = Table(R"({"WeaponAmmoData": []})");
    // The table is empty again by now, so 45 - 30 = 15 can only come from the row kept by the
    // previous call.
    EXPECT_EQ(rifle->GetNextAmmoUpgradeAmount(), 15);
    EXPECT_THAT(rifle->ammoFromLevels, testing::ElementsAre(30, 45));
}

TEST_F(PlayerItemTest, ShopInfoShowsTheRefillOnlyWhenAmmunitionIsFinite) {
    const Ref<PlayerWeapon> pistol = Template<PlayerWeapon>("pistol");
    pistol->descriptionText = "A pistol";
    RemoteConfigInitter::metaMode = 0;
    // With mode 0 ammunition is endless, and the card stays blank instead of falling back on
    // descriptionText.
    EXPECT_EQ(pistol->GetShopInfo(4).description, "");
    RemoteConfigInitter::metaMode = 2;
    // The refill is the level 0 magazine of 10 less the rounds passed in: 10 - 4 = 6. It is not
    // held at zero, so 14 rounds give -4.
    EXPECT_EQ(pistol->GetShopInfo(4).description, "6");
    EXPECT_EQ(pistol->GetShopInfo(14).description, "-4");

    const Ref<PlayerPerk> haste = Template<PlayerPerk>("haste");
    haste->descriptionText = "Run faster";
    // Mode 2 is still set here: the refill text concerns weapons, and a perk keeps its own
    // description.
    EXPECT_EQ(haste->GetShopInfo().description, "Run faster");
}

TEST_F(PlayerItemTest, AWeaponCardCountsTheRefillFromWhatTheAgentHolds) {
    RegisterFlow(Use<ClassRegistry>());
    LoadScene(R"([
        {name: Agent, Character: {}, PlayerStatsHandler: {healthMax: 10}},
        {name: Connector, GameConnector: {}}])");
    Step();
    const Ref<PlayerWeapon> pistol = Template<PlayerWeapon>("pistol");
    RemoteConfigInitter::metaMode = 2;
    const Ref<PlayerStatsHandler> stats = Get<PlayerStatsHandler>("Agent");
    // ResetAmmo fills the agent up to the pistol's 10 rounds, and taking 3 leaves 7. Called
    // without a count, GetShopInfo uses those 7 and shows 10 - 7 = 3.
    stats->ResetAmmo(pistol);
    stats->ReduceAmmo(3);
    EXPECT_EQ(pistol->GetShopInfo().description, "3");
}

TEST_F(PlayerItemTest, TheMoneyBagDrawsEvenlyFromTheRemoteAmountsTakenOnce) {
    const Ref<PlayerMoneyItem> bag = Template<PlayerMoneyItem>("money");
    RemoteConfigInitter::itemMoneyAmounts = "50,100,150";
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) {
        bag->Appear();
        ++seen[bag->money];
        // Changed after the first draw. If the text were read again, 1 would turn up among the
        // amounts and the count of three below would fail.
        if (i == 0) RemoteConfigInitter::itemMoneyAmounts = "1";
    }
    ASSERT_EQ(seen.size(), 3u);
    // 3000 draws over three amounts should give about 1000 each. The standard deviation is about
    // 26, so a margin of 150 practically never fails by chance.
    for (int amount : {50, 100, 150}) EXPECT_NEAR(seen[amount], 1000, 150) << amount;
}

TEST_F(PlayerItemTest, AMoneyListThatCannotBeReadKeepsTheShippedAmounts) {
    for (const std::string text : {"", "50,lots"}) {
        const Ref<PlayerMoneyItem> bag = Template<PlayerMoneyItem>("money");
        // Clearing the flag makes Appear read the remote text again, and 7 and 9 occur in neither
        // text, so they show that the old list was kept.
        bag->moneyAmountInitted = false;
        bag->possibleMoney = {7, 9};
        RemoteConfigInitter::itemMoneyAmounts = text;
        bag->Appear();
        // One bad entry rejects the whole text: the readable 50 in "50,lots" is not used either.
        EXPECT_THAT(bag->possibleMoney, testing::ElementsAre(7, 9)) << text;
        EXPECT_TRUE(bag->money == 7 || bag->money == 9);
        // An empty text is simply no remote value and stays silent; only the unreadable one warns.
        EXPECT_EQ(TakeWarnings().size(), text.empty() ? 0u : 1u) << text;
    }
}

TEST_F(PlayerItemTest, APickupEffectAppearsJustAboveItsParent) {
    // The parent is moved, turned and scaled so that local and world values differ and cannot be
    // mistaken for each other.
    LoadScene("[{name: Player, at: [2, 0, 3], turn: 45, scale: 2}]");
    const Ref<Transform> player = Get("Player");
    const Ref<SceneObject> glow = LoadTemplate("test/glow");

    const Ref<SceneObject> local = SpawnPickupEffect(glow, player, false);
    EXPECT_EQ(local->GetTransform().Parent().Target(), player.Target());
    // The 0.8 is in the parent's own units; at scale 2 it comes to 1.6 in the world.
    EXPECT_THAT(local->GetTransform().LocalPosition(), IsNear({0, 0.8f, 0}));
    EXPECT_THAT(local->GetTransform().LocalScale(), IsNear({1, 1, 1}));
    // With false the turn is relative to the parent, so the effect faces 45 + 90 = 135 in the
    // world.
    EXPECT_THAT(local->GetTransform().LocalEulerAngles(), IsNear({0, 90, 0}, 0.05f));

    const Ref<SceneObject> world = SpawnPickupEffect(glow, player, true);
    // With true the 90 is a world angle, and the parent's 45 is not added.
    EXPECT_THAT(world->GetTransform().EulerAngles(), IsNear({0, 90, 0}, 0.05f));
}

} // namespace
} // namespace topfloor
