/*
 * Drives a PlayerInventory in a small loaded scene and checks both the slots it holds in memory
 * and the G_Inv_ keys it leaves in Prefs. The fixture registers the component classes, writes the
 * holder template and loads the scene, so a test body starts with a live inventory and its
 * catalogue. Most tests then pass catalogue items to ApplyItem and compare slots with keys. Prefs
 * is the state that outlives a scene load, which is how the tests tell a saved value from one
 * merely held by the component.
 */
#include "ItemsFixture.h"
#include "combat/Register.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/PlayerInventory.h"
#include "engine/storage/Prefs.h"
#include "flow/Register.h"
#include "ui/hud/Register.h"

namespace topfloor {
namespace {

/// A perk that counts how often it was bought.
class CountingPerk : public PlayerPerk {
public:
    // Static, so the count is shared by the template and its copies, and it would carry over
    // between tests if the fixture's constructor did not set it back to zero.
    static inline int bought = 0;
    void Bought() override { ++bought; }
};

class PlayerInventoryTest : public ItemsFixture {
protected:
    // Order matters here: the classes must be registered and the templates written before Start,
    // because the scene text refers to them by name.
    PlayerInventoryTest() {
        Register<CountingPerk>();
        RegisterCombat(Use<ClassRegistry>());
        RegisterFlow(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        CountingPerk::bought = 0;
        Write("templates/test/perks_holder.yaml", "name: Perks");
        // A perk the shipped catalogue does not supply, so tests can look it up by its C++ type
        // with GetPerk<CountingPerk>() without meeting another perk of that type.
        Item("counting", "CountingPerk: {id: counting, unlockedByDefault: true}");
        Start();
    }

    // Can be called again within a test to stand for entering the next level. The scene is loaded
    // anew and both references are fetched again, while Prefs keeps what was saved.
    void Start() {
        LoadScene(R"([{name: Player, PlayerInventory: {itemsCollection: test/catalogue,
                                                       perksHolderTemplate: {template: test/perks_holder}}}])");
        Step();
        inventory = Get<PlayerInventory>("Player");
        catalogue = inventory->itemsCollection;
    }

    // Reads the ten perk keys in slot order. The "(absent)" default tells a key that was never
    // written from one that holds an empty text.
    static std::vector<std::string> SavedPerks() {
        std::vector<std::string> ids;
        for (int i = 0; i < 10; ++i) ids.push_back(Prefs::GetString("G_Inv_Perk_" + std::to_string(i), "(absent)"));
        return ids;
    }

    // Gives an empty slot as "", the same form in which an empty slot is saved, so held and saved
    // lists can be compared by eye.
    std::vector<std::string> HeldPerks() const {
        std::vector<std::string> ids;
        for (const PlayerInventorySlot& slot : inventory->perksSlots) ids.push_back(slot.item ? slot.item->id : "");
        return ids;
    }

    Ref<PlayerInventory> inventory;
};

TEST_F(PlayerInventoryTest, PerksAreCopiedUnderTheHolderAndSavedBySlot) {
    // Asserted rather than expected, since the holder is dereferenced further down.
    ASSERT_TRUE(inventory->perksHolder);
    EXPECT_EQ(inventory->perksSlots.size(), 10u);
    EXPECT_EQ(inventory->upgradesSlots.size(), 2u);
    for (const char* id : {"haste", "vampire", "ghost"}) inventory->ApplyItem(catalogue->GetPerkById(id));

    const Ref<PlayerItem> held = inventory->perksSlots[0].item;
    // Compares object identity, not ids: the slot must hold a copy, so that whatever changes on
    // the held perk leaves the catalogue's own object alone.
    EXPECT_NE(held.Target(), catalogue->GetPerkById("haste").Target());
    EXPECT_EQ(held->GetObject().GetTransform().Parent().Target(), &inventory->perksHolder->GetTransform());
    // One save writes all ten keys. Three perks fill slots 0 to 2 and the other seven keys hold an
    // empty text instead of being left out.
    EXPECT_THAT(SavedPerks(), testing::ElementsAre("haste", "vampire", "ghost", "", "", "", "", "", "", ""));
    // Only perks were applied, yet the weapon key exists and is empty, so ApplyItem saves the
    // whole inventory and not just the part that changed.
    EXPECT_EQ(Prefs::GetString("G_Inv_SecondaryWeapon", "(absent)"), "");
}

TEST_F(PlayerInventoryTest, LoadFillsSlotsFromTheFirstWhateverTheSavedNumber) {
    // The number in a key is not a slot index on loading. Perk_4 is the first key with a known id,
    // so vampire lands in slot 0, and the unknown id under Perk_7 is passed over without taking a
    // slot.
    Prefs::SetString("G_Inv_Perk_4", "vampire");
    Prefs::SetString("G_Inv_Perk_7", "no_such_perk");
    Prefs::SetString("G_Inv_SecondaryWeapon", "weapon_rifle");
    Prefs::SetString("G_Inv_WeaponUpgrades_1", "stock");
    inventory->Load();

    EXPECT_THAT(HeldPerks(), testing::ElementsAre("vampire", "", "", "", "", "", "", "", "", ""));
    EXPECT_EQ(inventory->GetSecondaryWeaponSlot().GetItem()->id, "weapon_rifle");
    // The same rule holds for upgrades: stock was saved under number 1 and comes back in slot 0.
    EXPECT_EQ(inventory->upgradesSlots[0].item->id, "stock");
    EXPECT_FALSE(inventory->upgradesSlots[1].item);
    EXPECT_TRUE(inventory->HasWeaponUpgrade());
}

TEST_F(PlayerInventoryTest, AnItemWithoutAFreeSlotIsBoughtAndDroppedButTheInventoryStillSaves) {
    // The same perk ten times over: duplicates are accepted and each takes a slot of its own,
    // which fills the list.
    for (int i = 0; i < 10; ++i) inventory->AddPerk(catalogue->GetPerkById("haste"));
    EXPECT_FALSE(inventory->HasFreePerkSlots());
    const Ref<CountingPerk> counting = Template<CountingPerk>("counting");
    inventory->ApplyItem(counting);
    // Bought runs even though no slot is free, so a perk's purchase effect must not rely on the
    // perk being held afterwards.
    EXPECT_EQ(CountingPerk::bought, 1);
    EXPECT_FALSE(inventory->GetPerk<CountingPerk>());
    EXPECT_EQ(Prefs::GetString("G_Inv_Perk_9"), "haste");

    inventory->ApplyItem(catalogue->GetUpgradesById("scope"));
    inventory->ApplyItem(catalogue->GetUpgradesById("grip"));
    // Two upgrades already fill both slots. The key is deleted so that its return after the third,
    // dropped upgrade proves that a full save took place.
    Prefs::DeleteKey("G_Inv_Perk_0");
    inventory->ApplyItem(catalogue->GetUpgradesById("stock"));
    EXPECT_EQ(Prefs::GetString("G_Inv_Perk_0", "(absent)"), "haste");
    // The dropped upgrade displaced nothing: slot 1 still belongs to grip.
    EXPECT_EQ(Prefs::GetString("G_Inv_WeaponUpgrades_1"), "grip");

    // Called directly, a full upgrade list says so.
    inventory->AddWeaponUpgrade(catalogue->GetUpgradesById("stock"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No slots for upgrade stock")));
}

TEST_F(PlayerInventoryTest, APerkHeldTwiceIsFoundAsTheFirstCopy) {
    // With no such perk held the answer is an empty reference, which tests as false.
    EXPECT_FALSE(inventory->GetPerk<CountingPerk>());
    const Ref<CountingPerk> counting = Template<CountingPerk>("counting");
    inventory->AddPerk(counting);
    // Taken before the second copy is added, so that the later lookup can be compared with this
    // very object.
    const Ref<PlayerItem> first = inventory->perksSlots[0].GetItem();
    EXPECT_EQ(inventory->GetPerk<CountingPerk>().Target(), first.Target());
    inventory->AddPerk(counting);
    EXPECT_EQ(inventory->GetPerk<CountingPerk>().Target(), first.Target())
        << "and the fault goes only to the quiet log";
}

TEST_F(PlayerInventoryTest, ItemsTakenListsTheWeaponAndTheFirstPerkAndUpgradeHeld) {
    // SetItem puts the template itself into the slot, without the copying that ApplyItem does,
    // which is why the last check can compare with the catalogue's object. Slots 0 and 1 stay
    // empty to show that gaps are skipped.
    inventory->perksSlots[2].SetItem(Template<PlayerPerk>("vampire"));
    inventory->perksSlots[5].SetItem(Template<PlayerPerk>("haste"));
    const std::vector<Ref<PlayerItem>> taken = inventory->GetItems();
    // Two entries: the weapon's place, kept even when empty, and vampire from slot 2. Haste in
    // slot 5 is a second perk and is left out, and a missing upgrade adds no entry.
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_FALSE(taken[0]);
    EXPECT_EQ(taken[1].Target(), catalogue->GetPerkById("vampire").Target());
}

TEST_F(PlayerInventoryTest, PickupsActOnTheAgentAtOnceAndWriteNoInventoryKey) {
    LoadScene(R"([
        {name: Player, PlayerInventory: {itemsCollection: test/catalogue}},
        {name: Agent, Character: {}, PlayerStatsHandler: {healthMax: 100, armorMax: 100}},
        {name: Connector, GameConnector: {}},
        {name: Canvas, Canvas: {}, children: [
            {name: Coins, RectTransform: {}, UICurrencyNode2: {destination: Coins, prefName: G_Money}}]},
        {name: Money, MoneyAdder: {currencyNode: Coins}}])");
    Step();
    inventory = Get<PlayerInventory>("Player");
    const Ref<PlayerStatsHandler> stats = Get<PlayerStatsHandler>("Agent");
    // Starts from 5 and not from nothing, so that the final sum shows the bag's money being added
    // to the purse and not written over it.
    Prefs::SetInt("G_Money", 5);
    const Ref<PlayerMoneyItem> bag = catalogue->GetMoneyItem();
    // Appear picks the bag's amount, so it has to come before the bag is applied and before the
    // expected sum is formed.
    bag->Appear();
    // The hit makes room below healthMax, without which a gain of 25 could not show. The health
    // left is read back, so the test does not depend on how a hit is shared with armor.
    stats->GetHit(60, Vec3(0));
    const float hurt = stats->Health();

    inventory->ApplyItem(catalogue->GetHealthItem(0));
    inventory->ApplyItem(catalogue->GetArmorItem());
    inventory->ApplyItem(bag);
    EXPECT_EQ(stats->Health(), hurt + 25);
    EXPECT_EQ(stats->Armor(), 50);
    EXPECT_EQ(Prefs::GetInt("G_Money"), 5 + bag->money);
    // Each shows its burst just above the agent.
    EXPECT_EQ(Named("Agent").GetTransform().ChildCount(), 3);
    // The keys must be missing altogether, not merely empty: pickups are used up at once and do
    // not lead to a save.
    for (const char* key : {"G_Inv_SecondaryWeapon", "G_Inv_DefaultWeapon", "G_Inv_Perk_0", "G_Inv_WeaponUpgrades_0"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

TEST_F(PlayerInventoryTest, ANewWeaponReplacesTheHeldOneAndKeepsItsUpgrades) {
    std::vector<std::string> acquired;
    // The listener writes into a local vector by reference, so the event may fire only while this
    // test body runs.
    const Callback<Ref<PlayerWeapon>> listener{unbound,
                                               [&](Ref<PlayerWeapon> weapon) { acquired.push_back(weapon->id); }};
    inventory->EventWeaponAquired += listener;
    inventory->ApplyItem(catalogue->GetWeaponById("weapon_pistol"));
    inventory->ApplyItem(catalogue->GetUpgradesById("scope"));
    inventory->ApplyItem(catalogue->GetWeaponById("weapon_rifle"));
    // One event per weapon; the upgrade applied between them raises none.
    EXPECT_THAT(acquired, testing::ElementsAre("weapon_pistol", "weapon_rifle"));
    EXPECT_EQ(Prefs::GetString("G_Inv_SecondaryWeapon"), "weapon_rifle");
    EXPECT_EQ(inventory->upgradesSlots[0].item->id, "scope");

    // Throwing the weapon away takes its upgrades with it.
    inventory->ClearSecondaryWeaponSlot();
    EXPECT_FALSE(inventory->GetSecondaryWeaponSlot().GetItem());
    EXPECT_FALSE(inventory->HasWeaponUpgrade());
    // Clearing removes the keys, whereas saving an inventory that has no weapon writes them with
    // an empty text.
    EXPECT_FALSE(Prefs::HasKey("G_Inv_SecondaryWeapon"));
    EXPECT_FALSE(Prefs::HasKey("G_Inv_WeaponUpgrades_0"));
}

TEST_F(PlayerInventoryTest, KeepsThePlayersStateAcrossLevelsUntilCleared) {
    float health = 0, armor = 0;
    // Nothing is saved yet, so the first two arguments come back as the defaults through the last
    // two.
    inventory->GetHealth(100, 20, health, armor);
    EXPECT_EQ(health, 100);
    EXPECT_EQ(armor, 20);
    EXPECT_EQ(inventory->GetAmmo(), 0);

    inventory->SaveHealth(40, 5);
    inventory->SaveAmmo(12);
    inventory->SaveCheatDeathMark(true);
    inventory->ApplyItem(catalogue->GetPerkById("haste"));
    // A second load gives a new component, so the values below can only come from Prefs. 40 and 5
    // differ from the defaults 100 and 20 passed in again.
    Start();
    inventory->GetHealth(100, 20, health, armor);
    EXPECT_EQ(health, 40);
    EXPECT_EQ(armor, 5);
    EXPECT_EQ(inventory->GetAmmo(), 12);
    EXPECT_TRUE(inventory->GetCheatDeathMark());
    // Not every non-zero number counts as the mark: a stored 2 reads as false.
    Prefs::SetInt("G_Cheated", 2);
    EXPECT_FALSE(inventory->GetCheatDeathMark());

    // Clear covers the player's state as well as the inventory keys, and deletes them instead of
    // writing zeros.
    inventory->Clear();
    for (const char* key : {"G_Health", "G_Armor", "G_Ammo", "G_Cheated", "G_Inv_Perk_0", "G_Inv_DefaultWeapon"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

} // namespace
} // namespace topfloor
