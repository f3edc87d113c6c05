/*
 * Builds a small item catalogue for the economy tests out of YAML files written at run time. The
 * constructor registers the classes, clears leftover static configuration, writes the templates
 * and then the catalogue that refers to them, and loads it last. Derived fixtures can therefore
 * use the catalogue in their own constructors. Tests rely on the exact ids, weights, prices and
 * order given here, so a change to one entry can alter expected values in several tests.
 */
#pragma once

#include "combat/Register.h"
#include "economy/ItemsCollection.h"
#include "economy/Register.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/content/AssetLibrary.h"
#include "support/EngineTest.h"

namespace topfloor {

/// A small catalogue: two weapons (one locked) with upgrades, three perks (one locked), three health packs, armour
/// and a money bag, and a price list.
class ItemsFixture : public EngineTest {
protected:
    ItemsFixture() {
        // The YAML below names component classes, so they have to be registered before anything is
        // loaded.
        RegisterEconomy(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        // These are static and would otherwise carry one test's remote configuration into the
        // next.
        RemoteConfigInitter::metaMode = 0;
        RemoteConfigInitter::itemMoneyAmounts.clear();
        RemoteConfigInitter::WeaponsAmmoData.reset();
        Write("templates/test/spark.yaml", "ParticleSystem: {}");
        Write("assets/test/sweep.yaml", "shader: Sweep");
        Write("templates/test/glow.yaml", "{turn: [0, 90, 0], ArmorGlowScript: {armsilhuette: test/sweep}}");
        Item("pistol", "PlayerWeapon: {id: weapon_pistol, unlockedByDefault: true, ammoFromLevels: [10, 15, 25]}");
        // Without unlockedByDefault an item starts locked. The rifle, ghost, armour and money bag
        // are the four that leave it out.
        Item("rifle", "PlayerWeapon: {id: weapon_rifle}");
        Item("scope", "PlayerWeaponUpgrade: {id: scope, unlockedByDefault: true}");
        Item("grip", "PlayerWeaponUpgrade: {id: grip, unlockedByDefault: true}");
        Item("stock", "PlayerWeaponUpgrade: {id: stock, unlockedByDefault: true}");
        Item("haste", "PlayerPerk: {id: haste, unlockedByDefault: true}");
        Item("vampire", "PlayerPerk: {id: vampire, unlockedByDefault: true}");
        Item("ghost", "PlayerPerk: {id: ghost}");
        // The kits differ only in id, so a draw can be told apart by nothing else.
        for (const char* kit : {"kit_small", "kit_big", "kit_huge"}) {
            Item(kit, std::string("PlayerHealthItem: {id: ") + kit +
                          ", unlockedByDefault: true, healthGain: 25, effect: {template: test/spark}}");
        }
        Item("armor", "PlayerArmorItem: {id: armor, armorGain: 50, effect: {template: test/glow}}");
        // The template is called money but the item's id is money_bag: files are found by the
        // first, catalogue lookups use the second.
        Item("money", "PlayerMoneyItem: {id: money_bag, possibleMoney: [7, 9], effect: {template: test/spark}}");
        // Only the rifle and haste have a price, which leaves the other items for testing a
        // missing entry. The chances 1 and 3 make the rifle come up in three of four weapon draws,
        // and list order decides what an index returns.
        Write("assets/test/catalogue.yaml", R"(
            ItemsCollection:
              itemsCostDataSO: {ItemsCostDataSO: {CostData: {data: [{id: weapon_rifle, cost: 400}, {id: haste, cost: 90}]}}}
              weapons:
                - {chance: 1, weapon: {template: test/pistol}, upgrades: [{template: test/scope}, {template: test/grip}]}
                - {chance: 3, weapon: {template: test/rifle}, upgrades: [{template: test/stock}]}
              perks:
                - {perk: {template: test/haste}, chance: 1}
                - {perk: {template: test/vampire}, chance: 1}
                - {perk: {template: test/ghost}, chance: 1}
              healthKits: [{template: test/kit_small}, {template: test/kit_big}, {template: test/kit_huge}]
              armor: {template: test/armor}
              money: {template: test/money}
        )");
        LoadScene("[]");
        catalogue = LoadAsset<ItemsCollection>("test/catalogue");
    }

    // The name given here is the one that "test/" references use; the item's id is set inside the
    // YAML.
    void Item(const std::string& name, const std::string& yaml) { Write("templates/test/" + name + ".yaml", yaml); }

    // Gives the component on the template itself, found by file name and not by item id. T cannot
    // be deduced, so the caller has to name it.
    template <class T>
    static Ref<T> Template(std::string_view name) {
        return LoadTemplate("test/" + std::string(name))->GetComponent<T>();
    }

    Ref<ItemsCollection> catalogue;
};

} // namespace topfloor
