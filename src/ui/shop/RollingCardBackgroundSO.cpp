/*
 * Picks a card background by testing the item against one class after another. The sprites are
 * data filled in through Describe, and the lookup changes nothing.
 */
#include "ui/shop/RollingCardBackgroundSO.h"

#include "economy/PlayerItem.h"
#include "engine/render/Sprite.h"

namespace topfloor {

void RollingCardBackgroundSO::Describe(Fields<RollingCardBackgroundSO>& fields) {
    fields.Add("perkBackground", &RollingCardBackgroundSO::perkBackground);
    fields.Add("armorBackground", &RollingCardBackgroundSO::armorBackground);
    fields.Add("weaponBackground", &RollingCardBackgroundSO::weaponBackground);
    fields.Add("moneyBackGround", &RollingCardBackgroundSO::moneyBackGround);
    fields.Add("upgradeBackground", &RollingCardBackgroundSO::upgradeBackground);
    fields.Add("consumablesBackground", &RollingCardBackgroundSO::consumablesBackground);
    fields.Add("defaultBackground", &RollingCardBackgroundSO::defaultBackground);
}

Ref<Sprite> RollingCardBackgroundSO::GetCorrectBackgroundForItem(const Ref<PlayerItem>& item) const {
    if (!item) return defaultBackground;
    // The first match wins, so a class derived from another one in this list has to be tested
    // ahead of it. A new kind of item falls through to the default background until it gets a line
    // here.
    if (item.As<PlayerPerk>()) return perkBackground;
    if (item.As<PlayerArmorItem>()) return armorBackground;
    if (item.As<PlayerWeapon>()) return weaponBackground;
    if (item.As<PlayerMoneyItem>()) return moneyBackGround;
    if (item.As<PlayerWeaponUpgrade>()) return upgradeBackground;
    if (item.As<PlayerHealthItem>()) return consumablesBackground;
    return defaultBackground;
}

} // namespace topfloor
