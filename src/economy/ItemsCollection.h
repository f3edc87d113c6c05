#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/PlayerItem.h"
#include "engine/scene/Asset.h"
#include "framework/IRandom.h"

namespace topfloor {

/// The price of one item.
struct ItemCostData {
    static void Describe(Fields<ItemCostData>& fields);

    ItemCostData() = default;
    ItemCostData(std::string id, int cost) : id(std::move(id)), cost(cost) {}

    const std::string& Id() const { return id; }
    int Cost() const { return cost; }

    bool operator==(const ItemCostData&) const = default;

    /// Stands for no price.
    static const ItemCostData DefaultValue;

    std::string id;
    int cost = 0;
};

/// A price list, in the shape the remote configuration delivers as JSON: {"data": [{"id": ..., "cost": ...}]}.
class ItemsCostData {
public:
    static void Describe(Fields<ItemsCostData>& fields);

    ItemsCostData() = default;
    explicit ItemsCostData(const std::vector<ItemCostData>& records) : data(records) {}

    const std::vector<ItemCostData>& Data() const { return data; }
    /// The first record with this id; an empty record (no id, cost 0) when none has it.
    ItemCostData GetCostDataById(std::string_view id) const;

    /// Reads the JSON form. Unknown members are skipped and missing ones keep their defaults; a text that is not
    /// JSON, or a member of the wrong kind, throws std::invalid_argument.
    static ItemsCostData FromJson(std::string_view text);
    std::string ToJson() const;

    std::vector<ItemCostData> data;
};

class ItemsCostDataSO : public Asset {
public:
    static void Describe(Fields<ItemsCostDataSO>& fields);

    ItemsCostData CostData;
};

/// Every item the game can offer, with the weights by which random offers are drawn.
class ItemsCollection : public Asset {
public:
    static void Describe(Fields<ItemsCollection>& fields);

    static constexpr std::string_view PREF_LastItemUnlockedForAd = "LastUnlockedForAd";
    static constexpr std::string_view PREF_LastItemUnlockedForMoney = "LastUnlockedForMoney";

    struct WeaponWithUpgrades : IRandom {
        static void Describe(Fields<WeaponWithUpgrades>& fields);
        float ReturnChance() const override { return chance; }

        float chance = 0;
        Ref<PlayerWeapon> weapon;
        std::vector<Ref<PlayerWeaponUpgrade>> upgrades;
    };

    struct PerksWitchChances : IRandom {
        static void Describe(Fields<PerksWitchChances>& fields);
        float ReturnChance() const override { return chance; }
        Ref<PlayerPerk> Perk() const { return perk; }

        Ref<PlayerPerk> perk;
        float chance = 0;
    };

    /// Each weapon followed by its upgrades, then the perks, the health packs, the armour and the money bag.
    std::vector<Ref<PlayerItem>> GetAllItems() const;
    std::vector<Ref<PlayerItem>> GetAllUnlockedItems() const;
    /// The unlocked items that are not among `takenItems`.
    std::vector<Ref<PlayerItem>> GetAllAvailableItems(const std::vector<Ref<PlayerItem>>& takenItems) const;

    /// None for an empty id.
    Ref<PlayerItem> GetItemById(std::string_view itemId) const;
    Ref<PlayerWeapon> GetWeaponById(std::string_view id) const;
    bool IsWeapon(std::string_view id) const { return static_cast<bool>(GetWeaponById(id)); }
    /// Steps round the weapons: any index names one.
    Ref<PlayerWeapon> GetWeaponInArray(int index) const;
    /// One of the upgrades listed with that weapon, drawn evenly; none when the weapon or its upgrades are missing.
    Ref<PlayerWeaponUpgrade> GetWeaponUpgrade(const Ref<PlayerWeapon>& playerWeapon) const;
    Ref<PlayerWeaponUpgrade> GetUpgradesById(std::string_view id) const;
    Ref<PlayerPerk> GetPerkById(std::string_view id) const;
    bool IsPerk(std::string_view id) const { return static_cast<bool>(GetPerkById(id)); }
    Ref<PlayerPerk> GetPerk(int i) const;
    Ref<PlayerHealthItem> GetHealthItem(int i) const;
    Ref<PlayerArmorItem> GetArmorItem() const { return armor; }
    Ref<PlayerMoneyItem> GetMoneyItem() const { return money; }
    /// The price in the price table; 0 when it has none.
    int GetItemCost(std::string_view id) const;

    /// Without a list, any weapon by weight. With one, none when it leaves no candidate; else the weapon last
    /// unlocked for an advert, or for money, wins over a draw by weight among the candidates.
    Ref<PlayerWeapon> GetRandomWeapon(const std::vector<Ref<PlayerWeapon>>* exclude) const;
    /// As above, with every weapon whose unlock state differs from `unlocked` added to `exclude` (a new list when
    /// none is given).
    Ref<PlayerWeapon> GetRandomWeapon(std::vector<Ref<PlayerWeapon>>* exclude, bool unlocked) const;
    Ref<PlayerPerk> GetRandomPerkTemplate(const std::vector<std::string>* exclude) const;
    Ref<PlayerPerk> GetRandomPerkTemplate(std::vector<std::string>* exclude, bool unlocked) const;
    /// Any of the packs once the second one is unlocked; the first before that.
    Ref<PlayerHealthItem> GetRandomHealthItem() const;

    void Load();
    void Save();
    void Clear();

    Ref<ItemsCostDataSO> itemsCostDataSO;
    std::vector<PerksWitchChances> perks;
    std::vector<Ref<PlayerHealthItem>> healthKits;
    Ref<PlayerArmorItem> armor;
    Ref<PlayerMoneyItem> money;
    std::vector<WeaponWithUpgrades> weapons;

private:
    template <class Visit>
    void ForEachStateful(Visit visit);
};

} // namespace topfloor
