/*
 * Fills a small card with a weapon's sprite and name; a null weapon leaves the card showing what
 * it showed before.
 */
#include "ui/contracts/UIDefaultWeaponCard.h"

#include "economy/PlayerItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace topfloor {

void UIDefaultWeaponCard::Describe(Fields<UIDefaultWeaponCard>& fields) {
    fields.Require("weaponImage", &UIDefaultWeaponCard::weaponImage);
    fields.Require("weaponName", &UIDefaultWeaponCard::weaponName);
}

void UIDefaultWeaponCard::Build(const Ref<PlayerWeapon>& weapon) {
    if (!weapon) return;
    weaponImage->SetSprite(weapon->sprite);
    weaponName->SetText(weapon->itemName);
}

} // namespace topfloor
