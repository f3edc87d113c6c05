/*
 * Holds the catalogue of weapons with their upgrades, perks, health packs, armour and money, and
 * answers lookups, price queries and random offers from it. Lookups walk the lists in order, so
 * the first match wins, and a miss gives an empty reference instead of an error. A random offer
 * first narrows its list by an exclusion list, then prefers the item named in the preference
 * store, and only then draws by weight. Load, Save and Clear share one walk over the weapons,
 * upgrades and perks. Prices sit in a separate asset, whose table can be read from and written to
 * JSON.
 */
#include "economy/ItemsCollection.h"

#include <algorithm>

#include "economy/RemoteJson.h"
#include "engine/storage/Prefs.h"
#include "framework/FrameworkExtensions.h"

namespace topfloor {

// The cost of -1 keeps this marker distinct from a default-constructed record, which has the same
// empty id but a cost of 0.
const ItemCostData ItemCostData::DefaultValue{"", -1};

void ItemCostData::Describe(Fields<ItemCostData>& fields) {
    fields.Add("id", &ItemCostData::id);
    fields.Add("cost", &ItemCostData::cost);
}

void ItemsCostData::Describe(Fields<ItemsCostData>& fields) {
    fields.Add("data", &ItemsCostData::data);
}

ItemCostData ItemsCostData::GetCostDataById(std::string_view id) const {
    for (const ItemCostData& record : data) {
        if (record.id == id) return record;
    }
    return {};
}

namespace {

// Gives a record the ReadJson form through which remotejson::Member fills a whole array, while
// ItemCostData itself stays free of JSON code.
struct CostReader {
    ItemCostData record;
    void ReadJson(const nlohmann::json& json) {
        remotejson::Member(json, "id", record.id);
        remotejson::Member(json, "cost", record.cost);
    }
};

} // namespace

// Reads into the adapters first, then moves each finished record into the list in the order of the
// text, which decides the winner among duplicate ids in GetCostDataById.
ItemsCostData ItemsCostData::FromJson(std::string_view text) {
    const nlohmann::json json = remotejson::Parse(text);
    std::vector<CostReader> records;
    remotejson::Member(json, "data", records);
    ItemsCostData list;
    for (CostReader& reader : records) list.data.push_back(std::move(reader.record));
    return list;
}

std::string ItemsCostData::ToJson() const {
    // Starting from an explicit array makes an empty price list come out as {"data":[]}; a default
    // JSON value would be written as null.
    nlohmann::json records = nlohmann::json::array();
    // Each inner pair list becomes a JSON object, so one record with id "a" and cost 5 gives
    // {"data":[{"cost":5,"id":"a"}]}, the keys being sorted by name.
    for (const ItemCostData& record : data) records.push_back({{"id", record.id}, {"cost", record.cost}});
    return nlohmann::json{{"data", records}}.dump();
}

void ItemsCostDataSO::Describe(Fields<ItemsCostDataSO>& fields) {
    fields.Add("CostData", &ItemsCostDataSO::CostData);
}

void ItemsCollection::WeaponWithUpgrades::Describe(Fields<WeaponWithUpgrades>& fields) {
    fields.Add("chance", &WeaponWithUpgrades::chance);
    fields.Add("weapon", &WeaponWithUpgrades::weapon);
    fields.Add("upgrades", &WeaponWithUpgrades::upgrades);
}

void ItemsCollection::PerksWitchChances::Describe(Fields<PerksWitchChances>& fields) {
    fields.Add("perk", &PerksWitchChances::perk);
    fields.Add("chance", &PerksWitchChances::chance);
}

void ItemsCollection::Describe(Fields<ItemsCollection>& fields) {
    fields.Add("itemsCostDataSO", &ItemsCollection::itemsCostDataSO);
    fields.Add("perks", &ItemsCollection::perks);
    fields.Add("healthKits", &ItemsCollection::healthKits);
    fields.Add("armor", &ItemsCollection::armor);
    fields.Add("money", &ItemsCollection::money);
    fields.Add("weapons", &ItemsCollection::weapons);
}

// References are added as they are, unset ones included, so callers must test each before using
// it. Because weapons come first, GetItemById prefers a weapon over a perk with the same id.
std::vector<Ref<PlayerItem>> ItemsCollection::GetAllItems() const {
    std::vector<Ref<PlayerItem>> items;
    for (const WeaponWithUpgrades& entry : weapons) {
        items.push_back(entry.weapon);
        for (const Ref<PlayerWeaponUpgrade>& upgrade : entry.upgrades) items.push_back(upgrade);
    }
    for (const PerksWitchChances& entry : perks) items.push_back(entry.perk);
    for (const Ref<PlayerHealthItem>& kit : healthKits) items.push_back(kit);
    items.push_back(armor);
    items.push_back(money);
    return items;
}

std::vector<Ref<PlayerItem>> ItemsCollection::GetAllUnlockedItems() const {
    std::vector<Ref<PlayerItem>> items = GetAllItems();
    // The test for an unset reference has to come first, since IsUnlocked is called through it.
    std::erase_if(items, [](const Ref<PlayerItem>& item) { return !item || !item->IsUnlocked(); });
    return items;
}

std::vector<Ref<PlayerItem>> ItemsCollection::GetAllAvailableItems(
    const std::vector<Ref<PlayerItem>>& takenItems) const {
    std::vector<Ref<PlayerItem>> available;
    for (const Ref<PlayerItem>& item : GetAllUnlockedItems()) {
        // Items are compared by the object they refer to, not by id. The second check, against the
        // result itself, keeps an upgrade listed under two weapons from being offered twice.
        const auto same = [&](const Ref<PlayerItem>& other) { return other.Target() == item.Target(); };
        if (std::none_of(takenItems.begin(), takenItems.end(), same) &&
            std::none_of(available.begin(), available.end(), same)) {
            available.push_back(item);
        }
    }
    return available;
}

Ref<PlayerItem> ItemsCollection::GetItemById(std::string_view itemId) const {
    if (itemId.empty()) return {};
    for (const Ref<PlayerItem>& item : GetAllItems()) {
        if (item && item->id == itemId) return item;
    }
    return {};
}

Ref<PlayerWeapon> ItemsCollection::GetWeaponById(std::string_view id) const {
    for (const WeaponWithUpgrades& entry : weapons) {
        if (entry.weapon && entry.weapon->id == id) return entry.weapon;
    }
    return {};
}

Ref<PlayerWeapon> ItemsCollection::GetWeaponInArray(int index) const {
    if (weapons.empty()) return {};
    const int count = static_cast<int>(weapons.size());
    // Negative steps wrap round too, so that stepping back from the first weapon reaches the last.
    return weapons[((index % count) + count) % count].weapon;
}

Ref<PlayerWeaponUpgrade> ItemsCollection::GetWeaponUpgrade(const Ref<PlayerWeapon>& playerWeapon) const {
    if (!playerWeapon) return {};
    for (const WeaponWithUpgrades& entry : weapons) {
        // Matching by id means that a weapon which is a different object but carries the same id
        // still finds its upgrades.
        if (entry.weapon && entry.weapon->id == playerWeapon->id) return FrameworkExtensions::Random(entry.upgrades);
    }
    return {};
}

Ref<PlayerWeaponUpgrade> ItemsCollection::GetUpgradesById(std::string_view id) const {
    for (const WeaponWithUpgrades& entry : weapons) {
        for (const Ref<PlayerWeaponUpgrade>& upgrade : entry.upgrades) {
            if (upgrade && upgrade->id == id) return upgrade;
        }
    }
    return {};
}

Ref<PlayerPerk> ItemsCollection::GetPerkById(std::string_view id) const {
    for (const PerksWitchChances& entry : perks) {
        if (entry.perk && entry.perk->id == id) return entry.perk;
    }
    return {};
}

Ref<PlayerPerk> ItemsCollection::GetPerk(int i) const {
    // Out-of-range positions give none here and in GetHealthItem, whereas GetWeaponInArray wraps
    // round.
    if (i < 0 || i >= static_cast<int>(perks.size())) return {};
    return perks[i].perk;
}

Ref<PlayerHealthItem> ItemsCollection::GetHealthItem(int i) const {
    if (i < 0 || i >= static_cast<int>(healthKits.size())) return {};
    return healthKits[i];
}

int ItemsCollection::GetItemCost(std::string_view id) const {
    if (!itemsCostDataSO) return 0;
    const ItemCostData record = itemsCostDataSO->CostData.GetCostDataById(id);
    // An id without a record comes back with cost 0, so both branches answer 0 for it.
    return record == ItemCostData::DefaultValue ? 0 : record.cost;
}

Ref<PlayerWeapon> ItemsCollection::GetRandomWeapon(const std::vector<Ref<PlayerWeapon>>* exclude) const {
    if (!exclude) return FrameworkExtensions::GetRandom(weapons).weapon;
    std::vector<WeaponWithUpgrades> candidates;
    for (const WeaponWithUpgrades& entry : weapons) {
        const auto same = [&](const Ref<PlayerWeapon>& other) { return other.Target() == entry.weapon.Target(); };
        if (std::none_of(exclude->begin(), exclude->end(), same)) candidates.push_back(entry);
    }
    // This test precedes the preference lookups, so once every weapon is excluded the answer is
    // none, even if a recently unlocked weapon is on record.
    if (candidates.empty()) return {};
    // The weapon just unlocked on the reward screen is offered next, whatever else was offered already.
    if (Ref<PlayerWeapon> forAd = GetWeaponById(Prefs::GetString(PREF_LastItemUnlockedForAd))) return forAd;
    if (Ref<PlayerWeapon> forMoney = GetWeaponById(Prefs::GetString(PREF_LastItemUnlockedForMoney))) return forMoney;
    return FrameworkExtensions::GetRandom(candidates).weapon;
}

// Turns the unlock filter into exclusions and leaves the choice to the other overload: with
// `unlocked` true, the locked weapons are added. A list passed in stays changed after the call,
// and using it again appends the same weapons again, which does not alter the result.
Ref<PlayerWeapon> ItemsCollection::GetRandomWeapon(std::vector<Ref<PlayerWeapon>>* exclude, bool unlocked) const {
    std::vector<Ref<PlayerWeapon>> fresh;
    if (!exclude) exclude = &fresh;
    for (const WeaponWithUpgrades& entry : weapons) {
        if (entry.weapon && entry.weapon->IsUnlocked() != unlocked) exclude->push_back(entry.weapon);
    }
    return GetRandomWeapon(exclude);
}

Ref<PlayerPerk> ItemsCollection::GetRandomPerkTemplate(const std::vector<std::string>* exclude) const {
    if (!exclude) return FrameworkExtensions::GetRandom(perks).perk;
    std::vector<PerksWitchChances> candidates;
    for (const PerksWitchChances& entry : perks) {
        // Perks are excluded by id, not by object, because the inventory holds instantiated copies
        // that are different objects from the templates listed here.
        if (entry.perk && std::find(exclude->begin(), exclude->end(), entry.perk->id) == exclude->end())
            candidates.push_back(entry);
    }
    if (candidates.empty()) return {};
    // As with weapons, the advert unlock is tried before the one for money, and both before the
    // weighted draw.
    if (Ref<PlayerPerk> forAd = GetPerkById(Prefs::GetString(PREF_LastItemUnlockedForAd))) return forAd;
    if (Ref<PlayerPerk> forMoney = GetPerkById(Prefs::GetString(PREF_LastItemUnlockedForMoney))) return forMoney;
    return FrameworkExtensions::GetRandom(candidates).perk;
}

Ref<PlayerPerk> ItemsCollection::GetRandomPerkTemplate(std::vector<std::string>* exclude, bool unlocked) const {
    std::vector<std::string> fresh;
    if (!exclude) exclude = &fresh;
    for (const PerksWitchChances& entry : perks) {
        if (entry.perk && entry.perk->IsUnlocked() != unlocked) exclude->push_back(entry.perk->id);
    }
    return GetRandomPerkTemplate(exclude);
}

Ref<PlayerHealthItem> ItemsCollection::GetRandomHealthItem() const {
    // The size test guards the access to index 1. Unlocking the second pack opens the whole list
    // to an even draw, a third pack included; until then GetHealthItem(0) gives the first, or none
    // from an empty list.
    if (healthKits.size() >= 2 && healthKits[1] && healthKits[1]->IsUnlocked())
        return FrameworkExtensions::Random(healthKits);
    return GetHealthItem(0);
}

// Visits weapons, their upgrades and perks, skipping unset references. Health packs, armour and
// money are left out, so Load, Save and Clear do not touch their state.
template <class Visit>
void ItemsCollection::ForEachStateful(Visit visit) {
    for (const WeaponWithUpgrades& entry : weapons) {
        if (entry.weapon) visit(*entry.weapon);
        for (const Ref<PlayerWeaponUpgrade>& upgrade : entry.upgrades) {
            if (upgrade) visit(*upgrade);
        }
    }
    for (const PerksWitchChances& entry : perks) {
        if (entry.perk) visit(*entry.perk);
    }
}

void ItemsCollection::Load() {
    ForEachStateful([](PlayerItem& item) { item.LoadInfo(); });
}

void ItemsCollection::Save() {
    ForEachStateful([](PlayerItem& item) { item.SaveInfo(); });
}

void ItemsCollection::Clear() {
    ForEachStateful([](PlayerItem& item) { item.ClearInfo(); });
}

} // namespace topfloor
