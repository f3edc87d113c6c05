/*
 * Checks what the offer screen puts before the agent: the kind of item per slot, the items picked
 * for it, the cards of the spinning columns and the way they are paid for. A test sets the remote
 * modes, calls Begin to store the agent's state and load the level, then fills inventory slots
 * directly and questions the ProposalManager. Slots must be filled after Begin, which fetches the
 * inventory anew. Draws are random, so many tests repeat them or accept several outcomes.
 */
#include "combat/player/AgentFixture.h"
#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/offers/ProposalManager.h"
#include "economy/offers/RouletteSlotData.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"

namespace topfloor {
namespace {

using enum ItemGeneralType;
using Kinds = std::array<ItemGeneralType, 3>;

/// The real agent in a level with an offer manager over a small catalogue: the pistol the outfit hands the agent,
/// a rifle and a sword to buy, the pistol's and the rifle's upgrades, two perks, the health packs, the armour and
/// the money bag of the game.
class Offers : public AgentFixture {
protected:
    Offers() {
        // These fields are static and outlive a test, so each new fixture puts them back before
        // its test changes them.
        RemoteConfigInitter::metaMode = 0;
        RemoteConfigInitter::firstWeaponId.clear();
        RemoteConfigInitter::shopPriceMode = 0;
        Write("templates/test/haste.yaml", "PlayerPerk: {id: haste, unlockedByDefault: true}");
        Write("templates/test/vampire.yaml", "PlayerPerk: {id: vampire, unlockedByDefault: true}");
        Write("assets/test/catalogue.yaml", R"(
            ItemsCollection:
              weapons:
                - {chance: 1, weapon: {template: weapons/pistol}, upgrades: [{template: items/upgrade_ricochet}]}
                - {chance: 1, weapon: {template: weapons/rifle}, upgrades: [{template: items/upgrade_piercing}]}
                - {chance: 1, weapon: {template: weapons/sword}}
              perks: [{perk: {template: test/haste}, chance: 1}, {perk: {template: test/vampire}, chance: 1}]
              healthKits: [{template: items/health_small}, {template: items/health_big}]
              armor: {template: items/armor}
              money: {template: items/money_bag}
        )");
        // Has to be set before LoadAgent builds the scene. Begin names the same catalogue for the
        // ProposalManager, so inventory and offers speak of the same items.
        wardrobeFields = ", PlayerInventory: {itemsCollection: test/catalogue}";
    }

    /// Starts the level with the agent at this health and armour, after `offersTaken` offers.
    void Begin(float health, float armor, int offersTaken = 1) {
        // The values are stored before the scene loads, so components that read them while
        // starting find this test's state.
        Prefs::SetFloat("G_Health", health);
        Prefs::SetFloat("G_Armor", armor);
        Prefs::SetInt(LevelManager::proposalCountKey, offersTaken);
        LoadAgent(R"(, {name: Flow, GameConnector: {}, LevelManager: {levelsFlows: []}},
                     {name: Offers, ProposalManager: {itemCollection: test/catalogue}})");
        manager = Get<ProposalManager>("Offers");
        inventory = PlayerInventory::instance;
        catalogue = manager->MyItemCollection();
        // The two perks are unlocked by their templates, whereas the weapons to buy are unlocked
        // here by hand.
        for (const char* id : {"weaponRifle", "weaponSword"}) catalogue->GetItemById(id)->Unlock();
    }

    // The catalogue has just these two perks, so holding both leaves none to offer.
    void HoldAllPerks() {
        inventory->perksSlots[0].item = catalogue->GetPerkById("haste");
        inventory->perksSlots[1].item = catalogue->GetPerkById("vampire");
    }
    void HoldAnUpgrade() { inventory->upgradesSlots[0].item = catalogue->GetItemById("upgradeRicochet"); }
    void HoldRifle() { inventory->secondaryWeaponSlot.item = catalogue->GetItemById("weaponRifle"); }

    /// The tolerances that the offer itself uses: 0.8 of a small pack's and of the armour's gain.
    Kinds KindsNow() { return manager->GetItemTypes(*inventory, 0.8f * 3, 0.8f * 3); }

    static std::vector<std::string> Ids(const std::vector<Ref<PlayerItem>>& items) {
        std::vector<std::string> ids;
        for (const Ref<PlayerItem>& item : items) ids.push_back(item ? item->id : "(none)");
        return ids;
    }

    Ref<ProposalManager> manager;
    Ref<PlayerInventory> inventory;
    Ref<ItemsCollection> catalogue;
};

TEST_F(Offers, EachSlotsKindFollowsTheAgentsHealthArmourAndPerks) {
    struct Case {
        const char* what;
        float health, armor;
        bool perksLeft;
        Kinds kinds;
    };
    // The agent's pistol is upgradable and an upgrade is held, so slot 2 never draws.
    const Case cases[] = {
        {"all well with perks to have: a perk, money, and armour for slot 2", 10, 3, true, {Perk, Money, Armor}},
        {"badly hurt: health twice, armour", 3, 3, true, {Health, Health, Armor}},
        {"missing exactly 2.7 tolerances is not badly hurt", 10 - 2.7f * 2.4f, 3, true, {Perk, Health, Armor}},
        {"bare of armour and no perk left: money, armour, and armour since slot 0 is money",
         8,
         0,
         false,
         {Money, Armor, Armor}},
        {"a little hurt and short of armour within tolerance: all money but slot 2",
         8,
         1.5f,
         false,
         {Money, Money, Armor}},
    };
    // The tolerance is 0.8 * 3 = 2.4 for health and armour alike. Being badly hurt takes a loss
    // above 2.7 * 2.4 = 6.48: health 3 of 10 lacks 7 and turns slot 0 to Health, while a loss of
    // exactly 6.48 leaves it at Perk and still gives slot 1 Health. Health 8 lacks 2, which is
    // within tolerance. Armour 0 lacks 3 and brings Armor into slot 1, but armour 1.5 lacks 1.5
    // and does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(c.health, c.armor);
        HoldAnUpgrade();
        if (!c.perksLeft) HoldAllPerks();
        EXPECT_EQ(KindsNow(), c.kinds);
    }
}

TEST_F(Offers, ANewGameWithoutAnUpgradableWeaponIsOfferedMoneyNineTimesInTenThenAWeapon) {
    // With the weapon button, upgrades follow the bought weapon, and none is held.
    RemoteConfigInitter::metaMode = 1;
    Begin(10, 3, 0);
    int money = 0;
    constexpr int draws = 400;
    // Adds 1 for each draw of money. About 360 of 400 are expected with a standard deviation of 6,
    // so the margin of 30 is five deviations and chance alone will hardly break it.
    for (int i = 0; i < draws; ++i) money += KindsNow()[2] == Money;
    EXPECT_NEAR(money, 0.9 * draws, 30);

    Prefs::SetString(ItemsCollection::PREF_LastItemUnlockedForAd, "weaponRifle");
    // At one weapon in ten draws, twenty in a row could not come from luck, so the preference must
    // have overruled the odds.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(KindsNow()[2], Weapon) << "a weapon just unlocked is offered";
    Prefs::SetString(ItemsCollection::PREF_LastItemUnlockedForAd, "");
    // Changed without loading the level again, so the manager has to read the count at the time of
    // the call.
    Prefs::SetInt(LevelManager::proposalCountKey, 1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(KindsNow()[2], Weapon) << "after a first offer taken";
}

TEST_F(Offers, AHeldWeaponShortOfRoundsIsOfferedAgainUnderFiniteAmmunition) {
    RemoteConfigInitter::metaMode = 2;
    Begin(10, 3);
    HoldRifle();
    HoldAnUpgrade();
    // The agent is whole, and under mode 0 the same health and armour gave slot 1 money. Here the
    // slot goes to the rifle even though it is already held.
    const std::shared_ptr<ShopPool> pool = manager->GetShopPool(*inventory, 3);
    ASSERT_EQ(pool->poolSize, 3);
    EXPECT_EQ(pool->GetItem(1)->id, "weaponRifle");
}

TEST_F(Offers, ASlotWhosePickFindsNothingOffersTheMoneyBag) {
    // The remote first weapon is unknown: it is asked for once, and the weapon slot falls back to money.
    RemoteConfigInitter::metaMode = 1;
    RemoteConfigInitter::firstWeaponId = "weaponLaser";
    Begin(10, 3);
    const std::shared_ptr<ShopPool> pool = manager->GetShopPool(*inventory, 3);
    // The mark is set although the weapon was not found, so the next pool draws from the catalogue
    // instead of asking for the same id again. Slot 1 is money by its kind, slot 2 by falling
    // back.
    EXPECT_EQ(Prefs::GetInt(ProposalManager::PREF_FIRST_SHOP_WEAPON), 1);
    EXPECT_THAT(Ids(pool->GetItems()), testing::ElementsAre("haste", "moneyBag", "moneyBag"))
        << "slot 2 wanted the unknown weapon";
    // The weapon after that is a real one, never the agent's own.
    const std::shared_ptr<ShopPool> next = manager->GetShopPool(*inventory, 3);
    EXPECT_TRUE(next->GetItem(2) == catalogue->GetItemById("weaponRifle") ||
                next->GetItem(2) == catalogue->GetItemById("weaponSword"));

    // A perk just unlocked and already held: slot 0 asks for a perk that is not there.
    Prefs::SetString(ItemsCollection::PREF_LastItemUnlockedForAd, "haste");
    HoldAllPerks();
    EXPECT_EQ(manager->GetShopPool(*inventory, 3)->GetItem(0)->id, "moneyBag");
}

TEST_F(Offers, AColumnsWeaponsAndPerksShowInOneColumnOnly) {
    Begin(10, 3);
    for (int round = 0; round < 30; ++round) {
        // Called once ahead of the three columns of a round. The rule against repeats is checked
        // within a round, so seen starts afresh along with it.
        manager->PrepareForPossibleItemsForSlot();
        std::vector<std::string> seen;
        for (int slot = 0; slot < 3; ++slot) {
            const std::vector<Ref<PlayerItem>> column = manager->GetPossibleItemsForSlot(slot, 3);
            EXPECT_LE(column.size(), 3u);
            for (const Ref<PlayerItem>& item : column) {
                ASSERT_TRUE(item);
                // Armour, health packs and the money bag may return in several columns, so they
                // are left out of the check. As seen grows card by card, a weapon or perk shown
                // twice in one column fails as well.
                if (!item.As<PlayerWeapon>() && !item.As<PlayerPerk>()) continue;
                EXPECT_EQ(std::ranges::count(seen, item->id), 0) << item->id << " in two columns";
                seen.push_back(item->id);
            }
        }
    }
}

TEST_F(Offers, WithAWeaponAndAnUpgradeHeldTheThirdColumnHoldsOnlyArmourAndMoney) {
    Begin(10, 3);
    HoldRifle();
    HoldAnUpgrade();
    // Vectors are compared, so the order of the kinds counts as well as their presence.
    EXPECT_EQ(manager->GetAllItemTypesForSlot(2), (std::vector{Armor, Money}));
    inventory->upgradesSlots[0].item = {};
    EXPECT_EQ(manager->GetAllItemTypesForSlot(2), (std::vector{Armor, WeaponUpgrade, Money}));
    manager->PrepareForPossibleItemsForSlot();
    for (int round = 0; round < 20; ++round) {
        for (const std::string& id : Ids(manager->GetPossibleItemsForSlot(2, 3))) {
            // Piercing belongs to the held rifle. The pistol's ricochet upgrade would fail here,
            // as would any weapon or perk.
            EXPECT_TRUE(id == "armorVest" || id == "moneyBag" || id == "upgradePiercing") << id;
        }
    }
    // Columns run from 0 to 2, and an index past the last gives an empty list.
    EXPECT_TRUE(manager->GetAllItemTypesForSlot(3).empty());
}

TEST_F(Offers, OnlyTheFirstTakeOfAScreenCountsAnOfferAndForgetsTheLastUnlocks) {
    Begin(10, 3, 2);
    Prefs::SetString(ItemsCollection::PREF_LastItemUnlockedForAd, "weaponRifle");
    Prefs::SetString(ItemsCollection::PREF_LastItemUnlockedForMoney, "haste");
    // The count starts at 2 and must end at 3, so the second call has to leave it alone.
    manager->SaveAsFinished();
    manager->SaveAsFinished();
    EXPECT_TRUE(manager->Finished());
    EXPECT_EQ(Prefs::GetInt(LevelManager::proposalCountKey), 3);
    // The fallback text would come back if the key were gone, so the test requires the key to
    // remain with a cleared value.
    EXPECT_EQ(Prefs::GetString(ItemsCollection::PREF_LastItemUnlockedForAd, "(absent)"), "");
    EXPECT_EQ(Prefs::GetString(ItemsCollection::PREF_LastItemUnlockedForMoney, "(absent)"), "");
}

TEST_F(Offers, AWeaponTakenComesWithAFullMagazine) {
    RemoteConfigInitter::metaMode = 2;
    Prefs::SetInt("G_Ammo", 0);
    Begin(10, 3);
    const Ref<PlayerWeapon> rifle = catalogue->GetWeaponById("weaponRifle");
    // With a magazine of 0 the comparisons below would hold even if no rounds were handed over.
    ASSERT_GT(rifle->GetMaxAmmo(), 0);
    manager->WeaponAquired(rifle);
    EXPECT_EQ(GameConnector::PlayerStats()->Ammo(), rifle->GetMaxAmmo());
    EXPECT_EQ(inventory->GetAmmo(), rifle->GetMaxAmmo()) << "and kept for the next floor";
}

TEST_F(Offers, ThePriceModeDecidesAdvertsAndPrices) {
    Begin(10, 3);
    struct Case {
        ShopPriceMode mode;
        bool rewardedInShop, rewardedAtStart, forMoney;
    };
    const Case cases[] = {
        {ShopPriceMode::PriceMode_Standard, true, false, false},
        {ShopPriceMode::PriceMode_AdsOnly, true, true, false},
        {ShopPriceMode::PriceMode_AdsOnlyExceptFirstPurhase, true, false, false},
        {ShopPriceMode::PriceMode_MoneyOnly, false, false, true},
    };
    for (const Case& c : cases) {
        // The mode changes after the level has loaded, so the manager has to look it up on each
        // call.
        RemoteConfigInitter::shopPriceMode = static_cast<int>(c.mode);
        EXPECT_EQ(manager->GetRewardedState(true), c.rewardedInShop);
        EXPECT_EQ(manager->GetRewardedState(false), c.rewardedAtStart);
        EXPECT_EQ(manager->GetForMoneyState(), c.forMoney);
    }
    RemoteConfigInitter::shopPriceMode = 0;
}

TEST_F(Offers, AColumnRepeatsAShortListAndRerollsOntoItsFirstCards) {
    Begin(10, 3);
    const Ref<PlayerItem> money = catalogue->GetMoneyItem();
    const Ref<PlayerItem> rifle = catalogue->GetItemById("weaponRifle");
    const Ref<PlayerItem> armor = catalogue->GetArmorItem();

    // A list shorter than three cards is repeated from its start: one card fills all three places,
    // and armour with the rifle becomes armour, rifle, armour. The winner's index points at its
    // first place.
    const RouletteSlotData lone = RouletteSlotData::ForSlot({}, rifle);
    EXPECT_THAT(lone.ItemIds(), testing::ElementsAre("weaponRifle", "weaponRifle", "weaponRifle"));
    EXPECT_EQ(lone.CorrectIndex(), 0);
    const RouletteSlotData pair = RouletteSlotData::ForSlot({armor}, rifle);
    EXPECT_THAT(pair.ItemIds(), testing::ElementsAre("armorVest", "weaponRifle", "armorVest"));
    EXPECT_EQ(pair.CorrectIndex(), 1) << "the winner missing from the list is appended and wins";
    // Four cards are kept as they are, and a winner already in the list is not added again.
    const RouletteSlotData full = RouletteSlotData::ForSlot({money, armor, rifle, money}, armor);
    EXPECT_EQ(full.ItemIds().size(), 4u);
    EXPECT_EQ(full.CorrectIndex(), 1);

    // A reroll stops below the number of columns, and never past the column's own cards.
    const std::vector<std::pair<std::vector<std::string>, std::set<int32_t>>> cases = {
        {{"a", "b", "c", "d"}, {0, 1, 2}}, {{"a", "b"}, {0, 1}}, {{}, {0}}};
    for (const auto& [ids, expected] : cases) {
        std::set<int32_t> stops;
        // The stop is drawn below the smaller of 3 and the number of cards, and is 0 for no cards.
        // Comparing whole sets over 200 draws demands that each allowed stop turns up and no other
        // does.
        for (int i = 0; i < 200; ++i) stops.insert(RouletteSlotData(ids, 0).RandomIndex(3));
        EXPECT_EQ(stops, expected) << ids.size() << " cards";
    }
}

} // namespace
} // namespace topfloor
