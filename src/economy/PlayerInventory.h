#pragma once

#include <string_view>
#include <vector>

#include "economy/PlayerItem.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class ItemsCollection;
class PlayerStatsHandler;

/// What the player carries from level to level: the outfit's default weapon, one bought weapon, up to ten perks and
/// two weapon upgrades. It also keeps the saved health, armour, ammunition and cheat-death mark. Nothing here flushes
/// the preference store.
class PlayerInventory : public SingletonMono<PlayerInventory> {
public:
    static void Describe(Fields<PlayerInventory>& fields);

    static constexpr std::string_view PREF_DEFAULT_WEAPON = "G_Inv_DefaultWeapon";
    static constexpr std::string_view PREF_SECONDARY_WEAPON = "G_Inv_SecondaryWeapon";
    static constexpr std::string_view PREF_PERKS = "G_Inv_Perk_";
    static constexpr std::string_view PREF_UPGRADES = "G_Inv_WeaponUpgrades_";
    static constexpr std::string_view PREF_HEALTH = "G_Health";
    static constexpr std::string_view PREF_CHEATED = "G_Cheated";
    static constexpr std::string_view PREF_ARMOR = "G_Armor";
    static constexpr std::string_view PREF_AMMO = "G_Ammo";
    static constexpr std::string_view PREF_REVIVE_USED = "G_Revived";
    static constexpr int MAX_PERK_SLOTS = 10;

    PlayerInventory();

    /// The default weapon: always the worn outfit's.
    PlayerInventorySlot& GetDefaultWeaponSlot();
    PlayerInventorySlot& GetSecondaryWeaponSlot() { return secondaryWeaponSlot; }
    /// Empties the weapon slot and the upgrade slots, in memory and in the store; the upgrades are not undone.
    void ClearSecondaryWeaponSlot();
    bool HasFreePerkSlots() const;
    bool HasWeaponUpgrade() const;
    /// Where the item would go: a weapon to the secondary slot, a perk or upgrade to its first free slot; none for
    /// anything else or when full.
    PlayerInventorySlot* GetTargetSlot(const Ref<PlayerItem>& item);
    /// The items already taken, as offers see them: the secondary weapon (none when empty), the catalogue's template
    /// of the first perk held and the first upgrade held.
    std::vector<Ref<PlayerItem>> GetItems() const;

    /// Takes an acquired item: weapons, perks and upgrades into their slots, then saves.
    void ApplyItem(const Ref<PlayerItem>& item);
    /// Makes a copy of the perk under the perks holder in the first free perk slot.
    void AddPerk(const Ref<PlayerPerk>& perk);
    /// Applies the upgrade and keeps it in the first free upgrade slot.
    void AddWeaponUpgrade(const Ref<PlayerWeaponUpgrade>& weaponUpgrade);
    /// The perk of that type on the perks holder or its active children; the first, with an error, when several are.
    template <std::derived_from<PlayerPerk> T>
    Ref<T> GetPerk() const {
        if (!perksHolder) return {};
        const std::vector<Ref<T>> found = perksHolder->GetComponentsInChildren<T>();
        if (found.empty()) return {};
        if (found.size() > 1) ReportDuplicatePerk();
        return found.front();
    }

    void Save();
    /// Fills the slots from the store; saved perks and upgrades take the first free slots.
    void Load();
    /// Forgets the saved slots, health, armour, ammunition and cheat mark; the slots in memory stay.
    void Clear();

    void SaveHealth(float health, float armor);
    void GetHealth(float healthDefault, float armorDefault, float& health, float& armor) const;
    void SaveCheatDeathMark(bool used);
    bool GetCheatDeathMark() const;
    void SaveAmmo(int ammo);
    int GetAmmo() const;

    void Init();

    Event<Ref<PlayerWeapon>> EventWeaponAquired;
    Ref<ItemsCollection> itemsCollection;
    /// The object under which owned perks live, and the template that it is made from when none is set.
    Ref<SceneObject> perksHolderTemplate;
    Ref<SceneObject> perksHolder;
    PlayerInventorySlot defaultWeaponSlot;
    PlayerInventorySlot secondaryWeaponSlot;
    std::vector<PlayerInventorySlot> perksSlots;
    std::vector<PlayerInventorySlot> upgradesSlots;

protected:
    void Awake() override;
    void Start() override;

private:
    static void ReportDuplicatePerk();
    /// The agent's stats, which pickups act on.
    static Ref<PlayerStatsHandler> PlayerStats();
    /// Puts the worn outfit's default weapon into the default slot.
    void TakeOutfitWeapon();
};

} // namespace topfloor
