#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class ArmorGlowScript;
class ParticleSystem;
class PlayerStatsHandler;
class Sprite;
class Transform;
class WeaponModificationSO;

/// What a shop card shows beside an item: a line of text and a picture.
struct PlayerItemShopInfo {
    std::string description;
    Ref<Sprite> sprite;
};

/// Anything the player can own, buy or be offered. Items sit on templates that the catalogue names; their unlock
/// state lives in the preference store, everything else on the template.
class PlayerItem : public Behaviour {
public:
    static void Describe(Fields<PlayerItem>& fields);

    static constexpr std::string_view PREF_UNLOCKED = "G_Unlocked";

    int Cost() const { return cost; }
    void SetupItemCost(int purchaseCost) { cost = purchaseCost; }
    Ref<Sprite> GetWeaponIcon() const { return sprite; }

    /// Whether the stored unlock mark is 1; before anything was stored, `unlockedByDefault` decides.
    bool IsUnlocked() const;
    /// Marks the item unlocked in the preference store, which writes it to disk in its own time.
    void Unlock();

    virtual PlayerItemShopInfo GetShopInfo();
    /// Runs each time the inventory applies the item, before anything else happens to it.
    virtual void Bought() {}
    virtual void LoadInfo() {}
    virtual void SaveInfo() {}
    virtual void ClearInfo() {}

    std::string itemName;
    std::string itemSubtitle;
    std::string id;
    Ref<Sprite> sprite;
    Ref<Sprite> cardSprite;
    std::string descriptionText;
    Ref<Sprite> descriptionSprite;
    bool unlockedByDefault = false;
    int cost = 0;

protected:
    void Awake() override {}
    void Start() override {}
};

/// A weapon that can be bought; it goes into the inventory's secondary slot. Its magazine grows with its level.
class PlayerWeapon : public PlayerItem {
public:
    static void Describe(Fields<PlayerWeapon>& fields);

    static constexpr std::string_view PREF_LEVEL = "G_Weapon_Level_";

    /// The most ammunition at each level: the template's own list, else the ammunition table's row for this id,
    /// which is then kept on the template. None while neither has one.
    const std::vector<int>* ammoPerLevel();

    int Level() const;
    void SetLevel(int level);

    /// The magazine at the present level. A level beyond the list uses its last entry.
    int GetMaxAmmo();
    /// How much the next level adds to the magazine.
    int GetNextAmmoUpgradeAmount();

    /// The description is how much ammunition a refill would add, when ammunition is finite; `currentAmmo` is
    /// what the player holds now.
    PlayerItemShopInfo GetShopInfo(int currentAmmo);
    /// As above, with what the agent in the scene holds (nothing when there is no agent).
    PlayerItemShopInfo GetShopInfo() override;
    void ClearInfo() override;

    std::vector<int> ammoFromLevels;

private:
    int AmmoAt(int level);
};

/// A perk; an owned one is a copy under the perks holder, and the concrete perks act from then on.
class PlayerPerk : public PlayerItem {};

/// Changes to the held weapon, taken into an upgrade slot.
class PlayerWeaponUpgrade : public PlayerItem {
public:
    static void Describe(Fields<PlayerWeaponUpgrade>& fields);

    virtual void Apply();
    virtual void Remove() {}

    /// The modification assets that `Apply` hands to the held weapon.
    std::vector<Ref<WeaponModificationSO>> upgrades;
};

/// Makes the effect that marks a pickup: a copy of `effect` under `parent`, just above it, at unit scale, turned as
/// the template is (in the parent's space, or in the world's with `worldRotation`).
Ref<SceneObject> SpawnPickupEffect(const Ref<SceneObject>& effect, const Ref<Transform>& parent, bool worldRotation);

class PlayerHealthItem : public PlayerItem {
public:
    static void Describe(Fields<PlayerHealthItem>& fields);
    float HealthGain() const { return healthGain; }
    /// Heals the player at once, with a burst over its head.
    void Apply(const Ref<PlayerStatsHandler>& stats);

    float healthGain = 0;
    Ref<ParticleSystem> effect;
};

class PlayerArmorItem : public PlayerItem {
public:
    static void Describe(Fields<PlayerArmorItem>& fields);
    float ArmorGain() const { return armorGain; }
    /// Adds armour at once, with its glow around the player.
    void Apply(const Ref<PlayerStatsHandler>& stats);

    float armorGain = 0;
    /// The glow that sweeps over the player's body.
    Ref<ArmorGlowScript> effect;
};

/// The money bag: each offer is worth one of `possibleMoney`, which the remote configuration may replace once a run.
class PlayerMoneyItem : public PlayerItem {
public:
    static void Describe(Fields<PlayerMoneyItem>& fields);

    /// Draws the worth of the present offer.
    void Appear();
    /// Pays the present offer into the player's balance, with a burst over the player.
    void Apply(const Ref<PlayerStatsHandler>& stats);
    /// Takes the amounts from the remote configuration when it gives any. A list that cannot be read whole keeps
    /// the shipped amounts, with a warning.
    void LoadMoneyAmounts();

    std::vector<int> possibleMoney;
    Ref<ParticleSystem> effect;
    Ref<Sprite> newSpriteIcon;
    Ref<Sprite> textIcon;
    int money = 0;
    bool moneyAmountInitted = false;
};

/// One place in the inventory; empty when it holds no item.
class PlayerInventorySlot {
public:
    void SetItem(Ref<PlayerItem> newItem) { item = std::move(newItem); }
    Ref<PlayerItem> GetItem() const { return item; }

    Ref<PlayerItem> item;
};

} // namespace topfloor
