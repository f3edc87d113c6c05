/*
 * Names the data of the customise screen for the engine's field system, one level at a time: the
 * settings hold categories, a category holds pages and a page holds skins. Nothing is computed or
 * checked here.
 */
#include "ui/customise/CustomizeSettings.h"

#include "economy/outfits/SkinObject.h"
#include "engine/render/Sprite.h"

namespace topfloor {

void CustomizeSkin::Describe(Fields<CustomizeSkin>& fields) {
    fields.Require("spr", &CustomizeSkin::spr);
    fields.Add("prefsIndex", &CustomizeSkin::prefsIndex);
    fields.Add("skinObject", &CustomizeSkin::skinObject);
}

void CustomizeSkinsType::Describe(Fields<CustomizeSkinsType>& fields) {
    // The rarity is stored on the page itself, so the order of pages in a category need not follow
    // the order of the enum.
    fields.Add("type", &CustomizeSkinsType::type);
    fields.Add("letters", &CustomizeSkinsType::letters);
    fields.Add("skins", &CustomizeSkinsType::skins);
}

void CustomizeSkins::Describe(Fields<CustomizeSkins>& fields) {
    fields.Add("name", &CustomizeSkins::name);
    fields.Add("types", &CustomizeSkins::types);
}

void CustomizeSettings::Describe(Fields<CustomizeSettings>& fields) {
    fields.Add("customizeSkins", &CustomizeSettings::customizeSkins);
    fields.Add("bgColor", &CustomizeSettings::bgColor);
    // Listed by rarity number, so the order matters: common at 0, rare at 1, legendary at 2.
    fields.Add("labelSprites", &CustomizeSettings::labelSprites);
    fields.Require("activeBtnSpr", &CustomizeSettings::activeBtnSpr);
    fields.Require("unactiveBtnSpr", &CustomizeSettings::unactiveBtnSpr);
    fields.Require("lockedBtnSpr", &CustomizeSettings::lockedBtnSpr);
}

} // namespace topfloor
