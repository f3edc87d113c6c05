/*
 * Puts a page's rarity name and its banner sprite on show in one call; both targets are required
 * fields, so neither is tested before use.
 */
#include "ui/customise/CustomizeLebel.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace topfloor {

void CustomizeLebel::Describe(Fields<CustomizeLebel>& fields) {
    fields.Require("labelText", &CustomizeLebel::labelText);
    fields.Require("labelImg", &CustomizeLebel::labelImg);
}

void CustomizeLebel::SetLabelText(const std::string& text, const Ref<Sprite>& spr) {
    labelText->SetText(text);
    labelImg->SetSprite(spr);
}

} // namespace topfloor
