/*
 * Carries out what shop items do when they are shown, bought or picked up. Unlock marks and weapon
 * levels live in the preference store under a prefix joined to the item's id, so two templates
 * with one id share that state. A weapon's stored level is an index into its ammunition row, which
 * is looked up once and then kept on the template. Health, armour and money pickups act on the
 * player's stats or gold balance and show an effect made by one shared helper. A money bag needs
 * Appear before Apply, because Apply pays the amount that Appear drew.
 */
#include "economy/PlayerItem.h"

#include <algorithm>

#include "combat/modifiers/WeaponModificationSO.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/trails/ArmorGlowScript.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/WeaponsAmmoData.h"
#include "economy/money/MoneyAdder.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/content/AssetLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "framework/DLog.h"
#include "framework/FrameworkExtensions.h"

namespace topfloor {

namespace {

/// The ammunition table that ships with the game.
constexpr std::string_view shippedAmmoTable = "economy/ammo";

// Joins the two without a separator: PREF_LEVEL with the id "pistol" gives
// "G_Weapon_Level_pistol". Saved values are found by this exact text, so a changed prefix or id no
// longer reaches them.
std::string Key(std::string_view prefix, std::string_view id) {
    std::string key(prefix);
    key += id;
    return key;
}

} // namespace

void PlayerItem::Describe(Fields<PlayerItem>& fields) {
    fields.Add("itemName", &PlayerItem::itemName);
    fields.Add("itemSubtitle", &PlayerItem::itemSubtitle);
    fields.Add("id", &PlayerItem::id);
    fields.Add("sprite", &PlayerItem::sprite);
    fields.Add("cardSprite", &PlayerItem::cardSprite);
    fields.Add("descriptionText", &PlayerItem::descriptionText);
    fields.Add("descriptionSprite", &PlayerItem::descriptionSprite);
    fields.Add("unlockedByDefault", &PlayerItem::unlockedByDefault);
    fields.Add("cost", &PlayerItem::cost);
}

// A stored number other than 1 reads as locked, even for an item that is unlocked by default.
bool PlayerItem::IsUnlocked() const {
    return Prefs::GetInt(Key(PREF_UNLOCKED, id), unlockedByDefault ? 1 : 0) == 1;
}

void PlayerItem::Unlock() {
    DLog::Log("Unlock item : " + id, DLog::Level::Normal, this);
    Prefs::SetInt(Key(PREF_UNLOCKED, id), 1);
}

PlayerItemShopInfo PlayerItem::GetShopInfo() {
    return {descriptionText, descriptionSprite};
}

void PlayerWeapon::Describe(Fields<PlayerWeapon>& fields) {
    fields.Inherit<PlayerItem>();
    fields.Add("ammoFromLevels", &PlayerWeapon::ammoFromLevels);
}

// The pointer leads into this weapon's own ammoFromLevels, so it holds only as long as that list
// is left alone. A list that is already filled wins over both tables.
const std::vector<int>* PlayerWeapon::ammoPerLevel() {
    if (!ammoFromLevels.empty()) return &ammoFromLevels;
    std::optional<std::vector<int>> row;
    // The remote table is null until a RemoteConfigInitter has woken. A weapon asked before that
    // takes the shipped row and keeps it, so a table that arrives later no longer changes this
    // template.
    if (RemoteConfigInitter::WeaponsAmmoData) row = RemoteConfigInitter::WeaponsAmmoData->GetAmmoInfoByWeaponId(id);
    // A remote table that leaves this weapon out would leave it without a magazine: the shipped row stands in.
    if (!row || row->empty())
        row = LoadAsset<WeaponAmmoDataSO>(shippedAmmoTable)->WeaponsAmmoData.GetAmmoInfoByWeaponId(id);
    // Nothing is kept on failure, so the next call searches the tables again.
    if (!row || row->empty()) return nullptr;
    ammoFromLevels = std::move(*row);
    return &ammoFromLevels;
}

int PlayerWeapon::Level() const {
    return Prefs::GetInt(Key(PREF_LEVEL, id), 0);
}

// Stores the level as given; AmmoAt brings it into range when it is read.
void PlayerWeapon::SetLevel(int level) {
    Prefs::SetInt(Key(PREF_LEVEL, id), level);
}

int PlayerWeapon::AmmoAt(int level) {
    // A weapon without a row has no magazine to speak of; one whose level lies past its row keeps the last size.
    const std::vector<int>* row = ammoPerLevel();
    if (!row) {
        Log::Warning("The weapon {} has no ammunition row", id);
        return 0;
    }
    const int last = static_cast<int>(row->size()) - 1;
    // With a row of 10, 15, 20 the last index is 2: level 1 gives 15, level 7 gives 20 and a
    // negative level gives 10. The row is never empty here, so the clamp has valid bounds.
    return (*row)[std::clamp(level, 0, last)];
}

int PlayerWeapon::GetMaxAmmo() {
    return AmmoAt(Level());
}

// With a row of 10, 15, 20, level 0 answers 5. From the last level on, both reads clamp to the
// same entry and the answer is 0.
int PlayerWeapon::GetNextAmmoUpgradeAmount() {
    const int level = Level();
    return AmmoAt(level + 1) - AmmoAt(level);
}

PlayerItemShopInfo PlayerWeapon::GetShopInfo(int currentAmmo) {
    std::string description;
    // A magazine of 20 with 12 rounds held shows "8". With unlimited ammunition the text stays
    // empty.
    if (RemoteConfigInitter::FiniteAmmo()) description = std::to_string(GetMaxAmmo() - currentAmmo);
    return {std::move(description), descriptionSprite};
}

PlayerItemShopInfo PlayerWeapon::GetShopInfo() {
    const Ref<PlayerStatsHandler> stats = GameConnector::instance ? GameConnector::PlayerStats() : nullptr;
    return GetShopInfo(stats ? stats->Ammo() : 0);
}

void PlayerWeapon::ClearInfo() {
    // Only the bare prefix is cleared: the level under this weapon's own key is kept, as saved games expect.
    Prefs::DeleteKey(PREF_LEVEL);
}

void PlayerWeaponUpgrade::Describe(Fields<PlayerWeaponUpgrade>& fields) {
    fields.Inherit<PlayerItem>();
    fields.Add("upgrades", &PlayerWeaponUpgrade::upgrades);
}

void PlayerWeaponUpgrade::Apply() {
    // Without an agent in the scene there is no weapon to change; the slot still keeps the upgrade for the next level.
    const Ref<CharacterCustomization> customization =
        GameConnector::instance ? GameConnector::PlayerCustomization() : CharacterCustomization::instance;
    if (!customization) return;
    // A vector of asset handles does not convert to a vector of interface handles, so the range
    // constructor converts them one by one.
    const std::vector<Ref<IWeaponModification>> modifications(upgrades.begin(), upgrades.end());
    customization->AddWeaponUpgrade(modifications);
}

Ref<SceneObject> SpawnPickupEffect(const Ref<SceneObject>& effect, const Ref<Transform>& parent, bool worldRotation) {
    if (!effect) {
        Log::Warning("A pickup has no effect to show");
        return {};
    }
    Ref<SceneObject> copy = Instantiate(effect, {.parent = parent});
    Transform& placed = copy->GetTransform();
    // Placed in the parent's space, 0.8 units along its up axis, so the offset turns and scales
    // with the parent. The scale set next replaces the template's own.
    placed.SetLocalPosition(Vec3(0, 1, 0) * 0.8f);
    placed.SetLocalScale(Vec3(1, 1, 1));
    if (worldRotation) {
        placed.SetRotation(effect->GetTransform().Rotation());
    } else {
        placed.SetLocalRotation(effect->GetTransform().LocalRotation());
    }
    return copy;
}

void PlayerHealthItem::Describe(Fields<PlayerHealthItem>& fields) {
    fields.Inherit<PlayerItem>();
    fields.Add("healthGain", &PlayerHealthItem::healthGain);
    fields.Require("effect", &PlayerHealthItem::effect);
}

// Reads through effect before SpawnPickupEffect can test it, so the template must name one. The
// health is added first and does not depend on whether a copy is shown.
void PlayerHealthItem::Apply(const Ref<PlayerStatsHandler>& stats) {
    stats->AddHealthArmor(healthGain, 0);
    const Ref<SceneObject> shown =
        SpawnPickupEffect(Ref<SceneObject>(&effect->GetObject()), &stats->GetTransform(), false);
    if (shown.IsSet()) shown->GetComponent<ParticleSystem>()->Play();
}

void PlayerArmorItem::Apply(const Ref<PlayerStatsHandler>& stats) {
    stats->AddHealthArmor(0, armorGain);
    // The glow takes the template's rotation in the world, so the way the player faces when
    // picking it up does not turn it.
    const Ref<SceneObject> shown =
        SpawnPickupEffect(Ref<SceneObject>(&effect->GetObject()), &stats->GetTransform(), true);
    if (shown.IsSet()) shown->GetComponent<ArmorGlowScript>()->Activate();
}

void PlayerArmorItem::Describe(Fields<PlayerArmorItem>& fields) {
    fields.Inherit<PlayerItem>();
    fields.Add("armorGain", &PlayerArmorItem::armorGain);
    fields.Require("effect", &PlayerArmorItem::effect);
}

void PlayerMoneyItem::Describe(Fields<PlayerMoneyItem>& fields) {
    fields.Inherit<PlayerItem>();
    fields.Add("possibleMoney", &PlayerMoneyItem::possibleMoney);
    fields.Require("effect", &PlayerMoneyItem::effect);
    fields.Add("newSpriteIcon", &PlayerMoneyItem::newSpriteIcon);
    fields.Add("textIcon", &PlayerMoneyItem::textIcon);
    fields.Add("money", &PlayerMoneyItem::money);
    fields.Add("moneyAmountInitted", &PlayerMoneyItem::moneyAmountInitted);
}

void PlayerMoneyItem::Appear() {
    // The amounts are settled on the first offer, ahead of the draw, so that the draw already uses
    // a remote list.
    if (!moneyAmountInitted) LoadMoneyAmounts();
    if (possibleMoney.empty()) {
        Log::Warning("The money bag {} has no amounts to offer", id);
        // Clears the worth of an earlier offer, which Apply would otherwise pay again.
        money = 0;
        return;
    }
    money = FrameworkExtensions::Random(possibleMoney);
}

void PlayerMoneyItem::Apply(const Ref<PlayerStatsHandler>& stats) {
    const Ref<SceneObject> shown =
        SpawnPickupEffect(Ref<SceneObject>(&effect->GetObject()), &stats->GetTransform(), false);
    if (shown.IsSet()) shown->GetComponent<ParticleSystem>()->Play();
    // Pays the stored amount without drawing anew, so the player gets what the present offer was
    // worth.
    MoneyAdder::AddGold(money, "shop_money");
}

void PlayerMoneyItem::LoadMoneyAmounts() {
    // Set before the list is read, so an empty or rejected text is not tried again at each offer.
    // RemoteConfigInitter must therefore have woken before the first Appear, or the template's own
    // amounts stay.
    moneyAmountInitted = true;
    if (std::optional<std::vector<int>> amounts =
            RemoteConfigInitter::ParseNumberList(RemoteConfigInitter::itemMoneyAmounts, "reward_moneyitem")) {
        possibleMoney = std::move(*amounts);
    }
}

} // namespace topfloor
