#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/PlayerItem.h"
#include "economy/offers/ShopPool.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class ItemsCollection;
class PlayerInventory;
class UIProposalScreen;

/// Chooses what the offer screen holds: three items, one per slot, by the agent's health, armour, ammunition, perks
/// and upgrades, and for each slot the other items its column spins through before it stops.
class ProposalManager : public SingletonMono<ProposalManager> {
public:
    static void Describe(Fields<ProposalManager>& fields);

    static constexpr std::string_view PREF_FIRST_SHOP_WEAPON = "FirstShopWeapon";
    /// How many items an offer holds, and how many candidates each column is given.
    static constexpr int32_t slotCount = 3;

    const Ref<ItemsCollection>& MyItemCollection() const { return itemCollection; }

    /// Builds an offer and opens the offer screen with it; `place` names the offer for analytics.
    void ShowScreen(bool isShop, const std::string& place);

    /// The offered items, one per slot; a slot whose pick finds nothing holds the money bag.
    std::shared_ptr<ShopPool> GetShopPool(PlayerInventory& inventory, int32_t poolSize);
    /// As GetShopPool.
    std::shared_ptr<ShopPool> GetLevelStartPool(PlayerInventory& inventory, int32_t poolSize);
    /// The kind of item each of the three slots offers.
    std::array<ItemGeneralType, slotCount> GetItemTypes(PlayerInventory& inventory, float healTolerance,
                                                        float armorTolerance);

    /// The remote first weapon the first time, else a weapon from the catalogue.
    Ref<PlayerWeapon> GetRandomWeapon(PlayerInventory& inventory);
    Ref<PlayerWeapon> _GetRandomWeapon(PlayerInventory& inventory);
    /// A perk the agent does not hold yet, or none.
    Ref<PlayerPerk> GetRandomPerk(PlayerInventory& inventory);
    /// The items last unlocked for an advert and for money, as far as the catalogue knows them.
    std::vector<Ref<PlayerItem>> GetLastUnlocked() const;

    /// Refills the pool the columns draw from: every unlocked item the agent has not taken.
    void PrepareForPossibleItemsForSlot();
    /// The kinds a slot's column draws from; a kind listed more often is drawn more often.
    std::vector<ItemGeneralType> GetAllItemTypesForSlot(int32_t slotIndex) const;
    /// The items a slot's column spins through, at most `itemsToGenerate` of them.
    std::vector<Ref<PlayerItem>> GetPossibleItemsForSlot(int32_t slotIndex, int32_t itemsToGenerate);
    void TryAddItem(ItemGeneralType chosenType, std::vector<ItemGeneralType>& typesForSlot,
                    std::vector<Ref<PlayerItem>>& unlockedItems, std::vector<Ref<PlayerItem>>& allItems);

    /// Whether further items may be taken for an advert.
    bool GetRewardedState(bool isShop) const;
    /// Whether the offer is priced.
    bool GetForMoneyState() const;

    /// The first take on any screen this manager opened counts one offer taken, and forgets the last unlocks.
    void SaveAsFinished();
    /// The screen is done: closes it.
    void ScreenEventClose();
    /// A weapon went into the agent's hands: re-equips the agent and fills its magazine.
    void WeaponAquired(const Ref<PlayerWeapon>& weapon);

    bool Finished() const { return finished; }
    const std::vector<Ref<PlayerItem>>& UnlockedItems() const { return unlockedItems; }

    Ref<ItemsCollection> itemCollection;
    bool finished = false;
    std::vector<Ref<PlayerItem>> unlockedItems;

private:
    /// What a slot offers when its pick finds nothing.
    Ref<PlayerItem> Fallback(Ref<PlayerItem> item) const;

    Ref<UIProposalScreen> screen;
};

} // namespace topfloor
