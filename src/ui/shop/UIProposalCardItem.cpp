/*
 * Fills a card from one item: Build keeps the item in a field that derived cards read later, then
 * sets images, title and description through the base class's builders.
 */
#include "ui/shop/UIProposalCardItem.h"

#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace topfloor {

void UIProposalCardItem::Describe(Fields<UIProposalCardItem>& fields) {
    fields.Inherit<UIProposalCardBase>();
    fields.Add("legacyCard", &UIProposalCardItem::legacyCard);
    fields.Add("emptySpritePull", &UIProposalCardItem::emptySpritePull);
}

void UIProposalCardItem::Build(const Ref<PlayerItem>& newItem, bool legacy, const std::string& overrideText) {
    item = newItem;
    if (!item) {
        BuildImages(emptySpritePull, nullptr);
        if (itemImage) itemImage->SetEnabled(false);
        BuildTitleText("", "");
        DisableDescription();
        return;
    }
    // The empty branch switches the picture off, so a card that gets an item after that must
    // switch it on again.
    if (itemImage) itemImage->SetEnabled(true);
    BuildImages(legacy ? legacyCard : item->cardSprite, item->sprite);
    BuildTitleText(item->itemName, item->itemSubtitle);
    // Without finite ammunition a weapon shows no description, even when overrideText is given.
    if (item.As<PlayerWeapon>() && !RemoteConfigInitter::FiniteAmmo()) {
        DisableDescription();
        return;
    }
    const PlayerItemShopInfo info = item->GetShopInfo();
    const std::string& text = overrideText.empty() ? info.description : overrideText;
    if (info.sprite) {
        BuildDescriptionWithImage(text, info.sprite);
    } else {
        BuildDescription(text);
    }
}

} // namespace topfloor
