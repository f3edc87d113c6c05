/*
 * Builds a shop offer, shows it on the proposal screen and records when something was taken from
 * it. GetItemTypes first chooses a kind for each slot from the agent's needs, the inventory and
 * the last unlocked items; GetShopPool then picks an item of each kind. Apart from the offer, the
 * screen gets a callback that draws further possible items per slot from unlockedItems, a list
 * that must be filled before the screen appears. Acquiring an item saves the offer as finished,
 * and acquiring a weapon also adds ammo and may re-equip the agent.
 */
#include "economy/offers/ProposalManager.h"

#include <algorithm>
#include <stdexcept>

#include "combat/player/AttackerModule.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "framework/DLog.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIConnector.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {
namespace {

/// The share of a health pack's or the armour's gain that the agent must lack before the offer heeds it.
constexpr float toleranceShare = 0.8f;
/// Slot 0 offers health only when the agent lacks this many tolerances' worth of it.
constexpr float slot0HealthTolerances = 2.7f;
/// Slot 1 offers the held weapon again once it lacks at least this many rounds.
constexpr int weaponRefillRounds = 2;
/// Slot 1: the chance of armour over money when a perk could also be had.
constexpr float armorOverMoneyChance = 0.66f;
/// Slot 2, before any offer was taken: the chance of money when no weapon was last unlocked.
constexpr float firstMoneyChance = 0.9f;
/// Slot 2: above this draw an upgradable weapon is offered armour or money instead of an upgrade.
constexpr float upgradeChance = 0.75f;
/// Lets the inventory finish taking the weapon before the agent is re-equipped.
constexpr float reequipDelay = 0.1f;

// Keeps the count and drops the level. The choices below treat a count of 0 as a case of its own.
int ProposalCount() {
    int level = 0;
    int count = 0;
    LevelManager::GetProposal(level, count);
    return count;
}

/// Removes every entry of `kind`.
void RemoveKind(std::vector<ItemGeneralType>& kinds, ItemGeneralType kind) {
    std::erase(kinds, kind);
}

} // namespace

void ProposalManager::Describe(Fields<ProposalManager>& fields) {
    fields.Add("itemCollection", &ProposalManager::itemCollection);
}

// Throws when there is no inventory or no screen, in both cases before any handler is added.
void ProposalManager::ShowScreen(bool isShop, const std::string& place) {
    if (!PlayerInventory::instance) throw std::logic_error("An offer needs the player's inventory");
    const std::shared_ptr<ShopPool> pool = GetShopPool(*PlayerInventory::instance, slotCount);
    screen = UIConnector::GetProposalScreen();
    if (!screen) throw std::logic_error("There is no offer screen to show the offer on");
    const bool hasRewarded = GetRewardedState(isShop);
    const bool forMoney = GetForMoneyState();
    // The cost is written to the items themselves, so this has to happen before Appear is given
    // the pool.
    if (forMoney) {
        for (const Ref<PlayerItem>& item : pool->GetItems()) {
            if (item) item->SetupItemCost(itemCollection->GetItemCost(item->id));
        }
    }
    // Comes before Appear because the callback passed there reads unlockedItems. The callback also
    // uses up weapons and perks from that list, so it is filled anew for every showing.
    PrepareForPossibleItemsForSlot();
    screen->Appear(pool, hasRewarded, place, forMoney,
                   [this](int32_t slot) { return GetPossibleItemsForSlot(slot, slotCount); });
    screen->EventClose += {this, &ProposalManager::ScreenEventClose};
    screen->EventItemAcquire += {this, [this](Ref<PlayerItem>, bool) { SaveAsFinished(); }};
    PlayerInventory::instance->EventWeaponAquired += {this, &ProposalManager::WeaponAquired};
}

void ProposalManager::ScreenEventClose() {
    // Removed before Close, so that a close event raised from within Close could not enter this
    // handler again.
    screen->EventClose -= {this, &ProposalManager::ScreenEventClose};
    screen->Close();
}

// Builds the same kind of pool as ShowScreen does, but sets no costs and shows nothing.
std::shared_ptr<ShopPool> ProposalManager::GetLevelStartPool(PlayerInventory& inventory, int32_t poolSize) {
    return GetShopPool(inventory, poolSize);
}

std::shared_ptr<ShopPool> ProposalManager::GetShopPool(PlayerInventory& inventory, int32_t poolSize) {
    auto pool = std::make_shared<ShopPool>();
    pool->Build(poolSize);
    const Ref<PlayerHealthItem> firstPack = itemCollection->GetHealthItem(0);
    // A first pack that heals 50 gives a tolerance of 40. Without a pack the tolerance is 0, and
    // any missing health then counts as a need.
    const float healTolerance = toleranceShare * (firstPack ? firstPack->HealthGain() : 0.0f);
    const Ref<PlayerArmorItem> armorItem = itemCollection->GetArmorItem();
    const float armorTolerance = toleranceShare * (armorItem ? armorItem->ArmorGain() : 0.0f);
    const std::array<ItemGeneralType, slotCount> kinds = GetItemTypes(inventory, healTolerance, armorTolerance);
    for (int32_t i = 0; i < slotCount; ++i) {
        Ref<PlayerItem> item;
        switch (kinds[static_cast<size_t>(i)]) {
            case ItemGeneralType::Weapon: item = GetRandomWeapon(inventory); break;
            case ItemGeneralType::Perk: item = GetRandomPerk(inventory); break;
            case ItemGeneralType::Health: item = itemCollection->GetRandomHealthItem(); break;
            case ItemGeneralType::Armor: item = armorItem; break;
            case ItemGeneralType::Money: item = itemCollection->GetMoneyItem(); break;
            // With no weapon held the item stays empty, and Fallback below turns the slot into
            // money.
            case ItemGeneralType::WeaponUpgrade: {
                const Ref<PlayerWeapon> held = inventory.GetSecondaryWeaponSlot().GetItem().As<PlayerWeapon>();
                if (held) item = itemCollection->GetWeaponUpgrade(held);
                break;
            }
        }
        pool->SetItem(i, Fallback(std::move(item)));
    }
    return pool;
}

Ref<PlayerItem> ProposalManager::Fallback(Ref<PlayerItem> item) const {
    // A card with nothing on it could be neither shown nor taken, so a pick that found nothing offers money.
    if (item) return item;
    return itemCollection->GetMoneyItem();
}

// Decides the slots in order, since the choice for slot 2 looks at what slots 0 and 1 were given.
// The result names kinds only; whether an item of that kind can be found shows when GetShopPool
// picks it.
std::array<ItemGeneralType, ProposalManager::slotCount> ProposalManager::GetItemTypes(PlayerInventory& inventory,
                                                                                      float healTolerance,
                                                                                      float armorTolerance) {
    const std::vector<Ref<PlayerItem>> last = GetLastUnlocked();
    // Needs both a free slot and a perk to put there. The perk drawn here merely proves that one
    // exists; the one offered is drawn again later.
    const bool perkAvailable = inventory.HasFreePerkSlots() && GetRandomPerk(inventory);
    // Without player stats, health and armour count as full, while ammo stays 0, so slot 1 sees a
    // held weapon as lacking its whole load.
    float missingHealth = 0;
    float missingArmor = 0;
    int ammo = 0;
    if (GameConnector::instance) {
        if (const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats()) {
            missingHealth = stats->HealthMax() - stats->Health();
            missingArmor = stats->ArmorMax() - stats->Armor();
            ammo = stats->Ammo();
        }
    }
    std::array<ItemGeneralType, slotCount> kinds{};

    const bool lastHasPerk =
        std::ranges::any_of(last, [this](const Ref<PlayerItem>& item) { return itemCollection->IsPerk(item->id); });
    // With a tolerance of 40 the limit is 108. An agent lacking 100 gets no health in this slot,
    // but still passes the plain tolerance that slot 1 tests.
    if (missingHealth > slot0HealthTolerances * healTolerance) {
        kinds[0] = ItemGeneralType::Health;
    } else if (lastHasPerk || perkAvailable) {
        // A perk among the last unlocked items is enough for this kind, even when perkAvailable is
        // false. If the later pick finds no perk, the slot ends up as money.
        kinds[0] = ItemGeneralType::Perk;
    } else {
        kinds[0] = ItemGeneralType::Money;
    }

    const Ref<PlayerWeapon> held = inventory.GetSecondaryWeaponSlot().GetItem().As<PlayerWeapon>();
    // Refills make sense only when ammo is finite and does not reload by itself. With a maximum of
    // 12, holding 10 rounds qualifies and holding 11 does not. Under these same settings
    // _GetRandomWeapon returns the held weapon instead of a random one.
    if (held && RemoteConfigInitter::FiniteAmmo() && held->GetMaxAmmo() - ammo >= weaponRefillRounds &&
        !RemoteConfigInitter::WeaponAutoReload()) {
        kinds[1] = ItemGeneralType::Weapon;
    } else if (missingHealth > healTolerance) {
        kinds[1] = ItemGeneralType::Health;
    } else if (missingArmor > armorTolerance) {
        const float r = Random::Value();
        // When no perk can be had, armour is taken whatever the draw. Otherwise a draw of 0.5
        // gives armour and one of 0.8 gives money.
        kinds[1] = !perkAvailable || r < armorOverMoneyChance ? ItemGeneralType::Armor : ItemGeneralType::Money;
    } else {
        kinds[1] = ItemGeneralType::Money;
    }

    const auto lastWeapons =
        std::ranges::count_if(last, [this](const Ref<PlayerItem>& item) { return itemCollection->IsWeapon(item->id); });
    const Ref<AttackerModule> attacker =
        GameConnector::instance ? GameConnector::PlayerAttacker() : Ref<AttackerModule>{};
    // A missing attacker is handled like one without an upgradable weapon.
    if (!attacker || !attacker->HasUpgradableWeapon()) {
        if (ProposalCount() != 0) {
            kinds[2] = ItemGeneralType::Weapon;
        } else {
            const float r = Random::Value();
            // With no weapon among the last unlocked items, a draw of 0.5 gives money and one of
            // 0.95 a weapon. A weapon among them settles on a weapon regardless of the draw.
            kinds[2] = lastWeapons == 0 && r < firstMoneyChance ? ItemGeneralType::Money : ItemGeneralType::Weapon;
        }
    } else if (inventory.HasWeaponUpgrade() || Random::Value() > upgradeChance) {
        // Reached when the inventory already has an upgrade, in which case no number is drawn, or
        // when the draw exceeds upgradeChance. Money is chosen only if health is within tolerance,
        // slot 1 is armour and slot 0 is not money: perk and armour are followed by money, but
        // money and armour by armour.
        const bool armor =
            missingHealth > healTolerance || kinds[1] != ItemGeneralType::Armor || kinds[0] == ItemGeneralType::Money;
        kinds[2] = armor ? ItemGeneralType::Armor : ItemGeneralType::Money;
    } else {
        kinds[2] = ItemGeneralType::WeaponUpgrade;
    }
    return kinds;
}

// The configured first weapon is handed out ahead of the random choice. The flag is stored before
// the lookup, so it is used up even if the id finds nothing, whereas an empty id leaves the flag
// untouched.
Ref<PlayerWeapon> ProposalManager::GetRandomWeapon(PlayerInventory& inventory) {
    if (Prefs::GetInt(PREF_FIRST_SHOP_WEAPON, 0) == 0 && !RemoteConfigInitter::firstWeaponId.empty()) {
        Prefs::SetInt(PREF_FIRST_SHOP_WEAPON, 1);
        return itemCollection->GetWeaponById(RemoteConfigInitter::firstWeaponId);
    }
    return _GetRandomWeapon(inventory);
}

Ref<PlayerWeapon> ProposalManager::_GetRandomWeapon(PlayerInventory& inventory) {
    const Ref<PlayerWeapon> held = inventory.GetSecondaryWeaponSlot().GetItem().As<PlayerWeapon>();
    // Here a weapon offer serves as a refill, so it returns the weapon already held.
    if (RemoteConfigInitter::FiniteAmmo() && !RemoteConfigInitter::WeaponAutoReload() && held) {
        return itemCollection->GetWeaponById(held->id);
    }
    // Bars the weapons the selected skin excludes, the default weapon and the held one. The list
    // is a local copy, so the additions below do not reach the skin's own list.
    std::vector<Ref<PlayerWeapon>> exclude;
    if (OutfitsManager::instance) {
        if (const Ref<PlayerSkin> skin = OutfitsManager::instance->GetSelectedSkin(); skin.IsSet()) {
            exclude = skin->excludeWeapons;
        }
    }
    const Ref<PlayerWeapon> defaultWeapon = inventory.GetDefaultWeaponSlot().GetItem().As<PlayerWeapon>();
    exclude.push_back(defaultWeapon);
    if (held) exclude.push_back(held);
    if (Ref<PlayerWeapon> weapon = itemCollection->GetRandomWeapon(&exclude, true)) return weapon;
    // The second try lifts the bans of the skin and on the held weapon, and keeps only the one on
    // the default weapon.
    exclude.clear();
    exclude.push_back(defaultWeapon);
    if (Ref<PlayerWeapon> weapon = itemCollection->GetRandomWeapon(&exclude, true)) return weapon;
    DLog::Error("Something gone wrong!!!", DLog::Level::Normal, this);
    return {};
}

// Leaves out the perks that already sit in a slot, compared by id. Empty slots add nothing to the
// list.
Ref<PlayerPerk> ProposalManager::GetRandomPerk(PlayerInventory& inventory) {
    std::vector<std::string> exclude;
    for (const PlayerInventorySlot& slot : inventory.perksSlots) {
        if (slot.item) exclude.push_back(slot.item->id);
    }
    return itemCollection->GetRandomPerkTemplate(&exclude, true);
}

// Returns at most two items, the one unlocked for an ad before the one for money. An id that finds
// no item is skipped, and one item named by both appears twice.
std::vector<Ref<PlayerItem>> ProposalManager::GetLastUnlocked() const {
    std::vector<Ref<PlayerItem>> last;
    if (Ref<PlayerItem> item =
            itemCollection->GetItemById(Prefs::GetString(ItemsCollection::PREF_LastItemUnlockedForAd)))
        last.push_back(item);
    if (Ref<PlayerItem> item =
            itemCollection->GetItemById(Prefs::GetString(ItemsCollection::PREF_LastItemUnlockedForMoney)))
        last.push_back(item);
    return last;
}

void ProposalManager::PrepareForPossibleItemsForSlot() {
    unlockedItems = PlayerInventory::instance
                        ? itemCollection->GetAllAvailableItems(PlayerInventory::instance->GetItems())
                        : itemCollection->GetAllUnlockedItems();
}

// Repeated entries act as weights, since GetPossibleItemsForSlot draws evenly from the list. In
// slot 0 the first draw gives a perk in three cases of five, and money or armour in one each. An
// unknown slot gets an empty list and so no items.
std::vector<ItemGeneralType> ProposalManager::GetAllItemTypesForSlot(int32_t slotIndex) const {
    using enum ItemGeneralType;
    const int count = ProposalCount();
    switch (slotIndex) {
        case 0: return {Perk, Perk, Perk, Money, Armor};
        case 1: return {Money, count != 0 ? Armor : Weapon};
        case 2: {
            const PlayerInventory* inventory = PlayerInventory::instance ? PlayerInventory::instance.Get() : nullptr;
            if (inventory && inventory->secondaryWeaponSlot.GetItem()) {
                std::vector<ItemGeneralType> kinds{Armor};
                if (!inventory->HasWeaponUpgrade()) kinds.push_back(WeaponUpgrade);
                kinds.push_back(Money);
                return kinds;
            }
            std::vector<ItemGeneralType> kinds{Weapon};
            // Three more entries raise the weapon's share of the first draw from one in two to
            // four in five.
            if (count > 0) kinds.insert(kinds.end(), 3, Weapon);
            kinds.push_back(Money);
            return kinds;
        }
        default: return {};
    }
}

// Every pass either adds an item or removes a kind from the list, so the loop ends. It returns
// fewer items than asked for when the kinds run out first.
std::vector<Ref<PlayerItem>> ProposalManager::GetPossibleItemsForSlot(int32_t slotIndex, int32_t itemsToGenerate) {
    std::vector<Ref<PlayerItem>> all;
    std::vector<ItemGeneralType> kinds = GetAllItemTypesForSlot(slotIndex);
    while (static_cast<int32_t>(all.size()) < itemsToGenerate && !kinds.empty()) {
        const int pick = Random::Range(0, static_cast<int>(kinds.size()));
        TryAddItem(kinds[static_cast<size_t>(pick)], kinds, unlockedItems, all);
    }
    return all;
}

// Adds one item of the chosen kind, or strikes that kind from the slot's list when nothing fits.
// The kind is taken by value because the caller passes an element of the very vector that
// RemoveKind shrinks.
void ProposalManager::TryAddItem(ItemGeneralType chosenType, std::vector<ItemGeneralType>& typesForSlot,
                                 std::vector<Ref<PlayerItem>>& unlocked, std::vector<Ref<PlayerItem>>& allItems) {
    if (chosenType == ItemGeneralType::WeaponUpgrade) {
        Ref<PlayerItem> upgrade;
        if (PlayerInventory::instance) {
            const Ref<PlayerWeapon> held = PlayerInventory::instance->secondaryWeaponSlot.GetItem().As<PlayerWeapon>();
            if (held) upgrade = itemCollection->GetWeaponUpgrade(held);
        }
        // Without an upgrade for the held weapon the card shows money, as the offer itself would.
        upgrade = Fallback(std::move(upgrade));
        allItems.push_back(upgrade);
        if (const auto found = std::ranges::find(unlocked, upgrade); found != unlocked.end()) unlocked.erase(found);
        // Allows one upgrade card per slot, as there is a single held weapon to upgrade.
        RemoveKind(typesForSlot, ItemGeneralType::WeaponUpgrade);
        return;
    }
    const auto matches = [chosenType](const Ref<PlayerItem>& item) {
        if (!item) return false;
        switch (chosenType) {
            case ItemGeneralType::Weapon: return static_cast<bool>(item.As<PlayerWeapon>());
            case ItemGeneralType::Perk: return static_cast<bool>(item.As<PlayerPerk>());
            case ItemGeneralType::Health: return static_cast<bool>(item.As<PlayerHealthItem>());
            case ItemGeneralType::Armor: return static_cast<bool>(item.As<PlayerArmorItem>());
            case ItemGeneralType::Money: return static_cast<bool>(item.As<PlayerMoneyItem>());
            default: return false;
        }
    };
    // Collects positions rather than items, which gives every match the same chance and lets the
    // chosen one be erased by its index.
    std::vector<size_t> candidates;
    for (size_t i = 0; i < unlocked.size(); ++i) {
        if (matches(unlocked[i])) candidates.push_back(i);
    }
    if (candidates.empty()) {
        // Strikes all entries of the kind at once, so its weight goes to the kinds that remain.
        RemoveKind(typesForSlot, chosenType);
        return;
    }
    const size_t chosen = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    allItems.push_back(unlocked[chosen]);
    // A weapon or perk shows in one column only; packs, armour and money may come up again.
    if (chosenType == ItemGeneralType::Weapon || chosenType == ItemGeneralType::Perk) {
        // The list passed in is unlockedItems, so the removal also holds for the slots drawn after
        // this one, until the next showing refills it.
        unlocked.erase(unlocked.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}

// In the first two modes the reward depends on whether the screen opens as a shop. The ads-only
// mode always has it, and any other value, including the money-only mode, never does.
bool ProposalManager::GetRewardedState(bool isShop) const {
    switch (static_cast<ShopPriceMode>(RemoteConfigInitter::shopPriceMode)) {
        case ShopPriceMode::PriceMode_Standard:
        case ShopPriceMode::PriceMode_AdsOnlyExceptFirstPurhase: return isShop;
        case ShopPriceMode::PriceMode_AdsOnly: return true;
        default: return false;
    }
}

bool ProposalManager::GetForMoneyState() const {
    return RemoteConfigInitter::shopPriceMode == static_cast<int>(ShopPriceMode::PriceMode_MoneyOnly);
}

// The first item acquired finishes the offer. The flag keeps further ones from saving the proposal
// again or clearing the last unlocked items a second time.
void ProposalManager::SaveAsFinished() {
    if (finished) return;
    finished = true;
    LevelManager::SaveProposal();
    Prefs::SetString(ItemsCollection::PREF_LastItemUnlockedForAd, "");
    Prefs::SetString(ItemsCollection::PREF_LastItemUnlockedForMoney, "");
}

// Ammo for the new weapon is added at once, while the change of equipment, made only without the
// button setting, waits for the timer.
void ProposalManager::WeaponAquired(const Ref<PlayerWeapon>& weapon) {
    if (!GameConnector::instance) return;
    if (!RemoteConfigInitter::HasButton()) {
        SingletonTimer::AddTimer(
            reequipDelay, {this, [] {
                               // Checked again because the connector may have gone during the
                               // delay.
                               if (!GameConnector::instance) return;
                               if (const Ref<CharacterCustomization>& custom = GameConnector::PlayerCustomization())
                                   custom->UpdateWeapons(true);
                           }});
    }
    if (const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats()) stats->AddAmmoRound(weapon);
}

} // namespace topfloor
