/*
 * Keeps what the player carries in slots: a default weapon taken from the selected outfit, a
 * secondary weapon, perks and weapon upgrades. ApplyItem is the way in for a new item: it either
 * fills a slot and saves, or acts on the player's stats at once. Saving writes only item ids to
 * the preference store, one key for each slot, and Load turns them back into items through the
 * catalogue. Init must have made the perk slots before Load or ApplyItem can place a perk.
 */
#include "economy/PlayerInventory.h"

#include "economy/ItemsCollection.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/core/Log.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "framework/DLog.h"

namespace topfloor {

namespace {

// Appends the slot's index to the prefix, so index 1 ends in "1". Saving, loading and deleting all
// build their keys here and so stay in step.
std::string SlotKey(std::string_view prefix, std::size_t i) {
    return std::string(prefix) + std::to_string(i);
}

// An empty slot gives an empty id, which Load reads as nothing held.
std::string IdOf(const PlayerInventorySlot& slot) {
    return slot.item ? slot.item->id : std::string();
}

// The pointer leads into the vector and is valid only until that vector is resized; null means
// that every slot is taken.
PlayerInventorySlot* FirstEmpty(std::vector<PlayerInventorySlot>& slots) {
    for (PlayerInventorySlot& slot : slots) {
        if (!slot.item) return &slot;
    }
    return nullptr;
}

const PlayerInventorySlot* FirstHeld(const std::vector<PlayerInventorySlot>& slots) {
    for (const PlayerInventorySlot& slot : slots) {
        if (slot.item) return &slot;
    }
    return nullptr;
}

} // namespace

void PlayerInventory::Describe(Fields<PlayerInventory>& fields) {
    fields.Add("itemsCollection", &PlayerInventory::itemsCollection);
    fields.Add("perksHolderTemplate", &PlayerInventory::perksHolderTemplate);
    fields.Add("perksHolder", &PlayerInventory::perksHolder);
}

// Load reads back exactly two upgrade slots, so a change to this number has to be made there as
// well.
PlayerInventory::PlayerInventory() : upgradesSlots(2) {}

void PlayerInventory::Awake() {
    Init();
}

void PlayerInventory::Start() {
    TakeOutfitWeapon();
    // Keeps the default weapon in step when the player changes outfit after this point.
    if (OutfitsManager::instance) OutfitsManager::instance->EventSkinChanged += {this, [this] { TakeOutfitWeapon(); }};
}

// Without a manager or a selected skin, the slot keeps the weapon it had.
void PlayerInventory::TakeOutfitWeapon() {
    if (!OutfitsManager::instance) return;
    if (const Ref<PlayerSkin> skin = OutfitsManager::instance->GetSelectedSkin(); skin.IsSet())
        defaultWeaponSlot.SetItem(skin->defaultWeapon);
}

PlayerInventorySlot& PlayerInventory::GetDefaultWeaponSlot() {
    TakeOutfitWeapon();
    return defaultWeaponSlot;
}

void PlayerInventory::Init() {
    // Adds to the present size: the first call on an empty list gives MAX_PERK_SLOTS slots, and
    // each further call would add as many again.
    perksSlots.resize(perksSlots.size() + MAX_PERK_SLOTS);
    if (!perksHolder && perksHolderTemplate) perksHolder = Instantiate(perksHolderTemplate);
}

// The upgrades go together with the weapon. Deleting the keys as well as emptying the slots keeps
// a later Load from bringing them back.
void PlayerInventory::ClearSecondaryWeaponSlot() {
    secondaryWeaponSlot.SetItem({});
    Prefs::DeleteKey(PREF_SECONDARY_WEAPON);
    for (std::size_t i = 0; i < upgradesSlots.size(); ++i) {
        upgradesSlots[i].SetItem({});
        Prefs::DeleteKey(SlotKey(PREF_UPGRADES, i));
    }
}

bool PlayerInventory::HasFreePerkSlots() const {
    return std::any_of(perksSlots.begin(), perksSlots.end(), [](const auto& slot) { return !slot.item; });
}

bool PlayerInventory::HasWeaponUpgrade() const {
    return FirstHeld(upgradesSlots) != nullptr;
}

// A weapon gets the secondary slot even when that is occupied, and so replaces the one held. Perks
// and upgrades get null when their slots are full, and other kinds of item have no slot at all.
PlayerInventorySlot* PlayerInventory::GetTargetSlot(const Ref<PlayerItem>& item) {
    if (!item) return nullptr;
    if (item.As<PlayerWeapon>()) return &secondaryWeaponSlot;
    if (item.As<PlayerPerk>()) return FirstEmpty(perksSlots);
    if (item.As<PlayerWeaponUpgrade>()) return FirstEmpty(upgradesSlots);
    return nullptr;
}

std::vector<Ref<PlayerItem>> PlayerInventory::GetItems() const {
    // The first element is the secondary weapon even when there is none, so callers must expect an
    // unset reference. At most one perk and one upgrade follow it.
    std::vector<Ref<PlayerItem>> items{secondaryWeaponSlot.item};
    if (const PlayerInventorySlot* perk = FirstHeld(perksSlots); perk && itemsCollection) {
        // The slot holds an instantiated copy, so the catalogue's own perk is looked up by id.
        items.push_back(itemsCollection->GetPerkById(perk->item->id));
    }
    if (const PlayerInventorySlot* upgrade = FirstHeld(upgradesSlots)) items.push_back(upgrade->item);
    return items;
}

void PlayerInventory::ApplyItem(const Ref<PlayerItem>& item) {
    if (!item) return;
    PlayerInventorySlot* slot = GetTargetSlot(item);
    // Runs for every kind of item, before it is known whether a slot was found.
    item->Bought();
    if (slot) {
        if (const Ref<PlayerWeapon> weapon = item.As<PlayerWeapon>()) {
            slot->SetItem(item);
            // Raised after the slot is filled, so that listeners find the new weapon in place.
            EventWeaponAquired(weapon);
        } else if (const Ref<PlayerPerk> perk = item.As<PlayerPerk>()) {
            AddPerk(perk);
        } else if (const Ref<PlayerWeaponUpgrade> upgrade = item.As<PlayerWeaponUpgrade>()) {
            AddWeaponUpgrade(upgrade);
        }
        Save();
        return;
    }
    // Health, armour and money act on the player at once and are never kept.
    if (const Ref<PlayerHealthItem> health = item.As<PlayerHealthItem>()) return health->Apply(PlayerStats());
    if (const Ref<PlayerArmorItem> armor = item.As<PlayerArmorItem>()) return armor->Apply(PlayerStats());
    if (const Ref<PlayerMoneyItem> money = item.As<PlayerMoneyItem>()) return money->Apply(PlayerStats());
    // A perk or upgrade that found no free slot is dropped.
    Save();
}

Ref<PlayerStatsHandler> PlayerInventory::PlayerStats() {
    // Throws instead of handing an item an unset reference when there is no connector.
    if (!GameConnector::instance) throw std::logic_error("There is no agent to take the item");
    return GameConnector::PlayerStats();
}

void PlayerInventory::AddPerk(const Ref<PlayerPerk>& perk) {
    // Load relies on this: an id that the catalogue does not know yields an unset reference, which
    // is skipped here.
    if (!perk) return;
    PlayerInventorySlot* slot = FirstEmpty(perksSlots);
    if (!slot) {
        DLog::Error("No slots for perk " + perk->id, DLog::Level::Normal, this);
        return;
    }
    Placement placement;
    if (perksHolder) placement.parent = &perksHolder->GetTransform();
    // The slot gets its own copy of the perk, placed under the holder if there is one; the
    // catalogue's template stays out of the slots.
    slot->SetItem(Instantiate(perk, placement));
}

void PlayerInventory::AddWeaponUpgrade(const Ref<PlayerWeaponUpgrade>& weaponUpgrade) {
    if (!weaponUpgrade) return;
    PlayerInventorySlot* slot = FirstEmpty(upgradesSlots);
    if (!slot) {
        Log::Error("No slots for upgrade {}", weaponUpgrade->id);
        return;
    }
    // Applied only after a free slot is found, so a refused upgrade has no effect. Load comes
    // through here too and applies each saved upgrade again.
    weaponUpgrade->Apply();
    slot->SetItem(weaponUpgrade);
}

// Only logs, in Russian, that several identical perks were found and that the first is returned;
// picking that first one is left to the caller.
void PlayerInventory::ReportDuplicatePerk() {
    DLog::Error("Найдено несколько одинаковых перков. Такого быть не должно. Возвращаем первый из них",
                DLog::Level::Normal, nullptr);
}

void PlayerInventory::Save() {
    if (itemsCollection) itemsCollection->Save();
    Prefs::SetString(PREF_DEFAULT_WEAPON, IdOf(defaultWeaponSlot));
    Prefs::SetString(PREF_SECONDARY_WEAPON, IdOf(secondaryWeaponSlot));
    // Empty slots are written too, as empty ids, so that an item no longer held does not survive
    // under its old key.
    for (std::size_t i = 0; i < perksSlots.size(); ++i) Prefs::SetString(SlotKey(PREF_PERKS, i), IdOf(perksSlots[i]));
    for (std::size_t i = 0; i < upgradesSlots.size(); ++i) {
        Prefs::SetString(SlotKey(PREF_UPGRADES, i), IdOf(upgradesSlots[i]));
    }
}

void PlayerInventory::Load() {
    if (!itemsCollection) {
        Log::Warning("The inventory has no catalogue to load its items from");
        return;
    }
    // The items' own state is loaded first, before any of them is placed in a slot or applied.
    itemsCollection->Load();
    TakeOutfitWeapon();
    const std::string secondary = Prefs::GetString(PREF_SECONDARY_WEAPON);
    secondaryWeaponSlot.SetItem(secondary.empty() ? Ref<PlayerWeapon>() : itemsCollection->GetWeaponById(secondary));
    // Saved perks go into the first free slots, so gaps close up: perks saved at 0 and 2 return at
    // 0 and 1. The slots should be empty beforehand, as nothing here empties them.
    for (int i = 0; i < MAX_PERK_SLOTS; ++i) {
        const std::string id = Prefs::GetString(SlotKey(PREF_PERKS, i));
        if (!id.empty()) AddPerk(itemsCollection->GetPerkById(id));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string id = Prefs::GetString(SlotKey(PREF_UPGRADES, i));
        if (!id.empty()) AddWeaponUpgrade(itemsCollection->GetUpgradesById(id));
    }
}

// Deletes only the saved values. The slots in memory keep their items, and a later Save writes
// their ids again.
void PlayerInventory::Clear() {
    Prefs::DeleteKey(PREF_DEFAULT_WEAPON);
    Prefs::DeleteKey(PREF_SECONDARY_WEAPON);
    for (std::size_t i = 0; i < perksSlots.size(); ++i) Prefs::DeleteKey(SlotKey(PREF_PERKS, i));
    for (std::size_t i = 0; i < upgradesSlots.size(); ++i) Prefs::DeleteKey(SlotKey(PREF_UPGRADES, i));
    for (std::string_view key : {PREF_HEALTH, PREF_CHEATED, PREF_ARMOR, PREF_AMMO}) Prefs::DeleteKey(key);
}

void PlayerInventory::SaveHealth(float health, float armor) {
    Prefs::SetFloat(PREF_HEALTH, health);
    Prefs::SetFloat(PREF_ARMOR, armor);
}

// The caller's defaults stand in for values that are not stored, as after Clear.
void PlayerInventory::GetHealth(float healthDefault, float armorDefault, float& health, float& armor) const {
    health = Prefs::GetFloat(PREF_HEALTH, healthDefault);
    armor = Prefs::GetFloat(PREF_ARMOR, armorDefault);
}

void PlayerInventory::SaveCheatDeathMark(bool used) {
    Prefs::SetInt(PREF_CHEATED, used ? 1 : 0);
}

bool PlayerInventory::GetCheatDeathMark() const {
    return Prefs::GetInt(PREF_CHEATED) == 1;
}

void PlayerInventory::SaveAmmo(int ammo) {
    Prefs::SetInt(PREF_AMMO, ammo);
}

int PlayerInventory::GetAmmo() const {
    return Prefs::GetInt(PREF_AMMO);
}

} // namespace topfloor
