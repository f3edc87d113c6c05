/*
 * Draws the cards of the offer. Build shows an item on the background of its kind, Rebuild turns a
 * money bag's card into its amount, and SetRounded goes back to the item's own card sprite.
 * SetRounded needs the item that Build stored and does nothing before it.
 */
#include "ui/shop/UIProposalCardShop.h"

#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shop/RollingCardBackgroundSO.h"

namespace topfloor {

namespace {
/// The money bag's picture is wide; it is drawn smaller to sit inside the card like the others.
constexpr float moneyPictureScale = 0.85f;
constexpr float amountPictureFrom = 0.3f;
constexpr float amountPictureTo = 0.5f;
constexpr float amountPictureTime = 0.35f;
constexpr int amountFontSize = 50;
constexpr float amountFadeTime = 0.3f;
} // namespace

void UIProposalCardShop::Describe(Fields<UIProposalCardShop>& fields) {
    fields.Inherit<UIProposalCardItem>();
    fields.Add("rollingCardBackgroundData", &UIProposalCardShop::rollingCardBackgroundData);
}

RectTransform& UIProposalCardShop::Rect() const {
    return RectOf(const_cast<UIProposalCardShop&>(*this));
}

void UIProposalCardShop::Build(const Ref<PlayerItem>& newItem) {
    inPool = true;
    std::string text = newItem->GetShopInfo().description;
    if (const Ref<PlayerWeapon> weapon = newItem.As<PlayerWeapon>(); weapon && PlayerInventory::instance) {
        // The weapon already held in the secondary slot gets a plus: a description of "12" becomes
        // "+12".
        if (PlayerInventory::instance->GetSecondaryWeaponSlot().GetItem() == newItem) text = "+" + text;
    }
    if (itemImage) {
        // Set for other items too, since a card that once showed a money bag would otherwise keep
        // its smaller scale.
        itemImage->GetTransform().SetLocalScale(newItem.As<PlayerMoneyItem>() ? moneyPictureScale : 1.0f);
    }
    UIProposalCardItem::Build(newItem, false, text);
    // Follows the base Build, which works with the item's cardSprite and would otherwise have the
    // last word on the background.
    if (cardImage && rollingCardBackgroundData) {
        cardImage->SetSprite(rollingCardBackgroundData->GetCorrectBackgroundForItem(newItem));
    }
    if (itemImage) itemImage->SetSprite(newItem->sprite);
}

// Only the look changes; the stored item stays. The amount picture settles at a scale of 0.5, not
// at the bag's 0.85.
void UIProposalCardShop::Rebuild(const Ref<PlayerItem>& newItem) {
    const Ref<PlayerMoneyItem> money = newItem.As<PlayerMoneyItem>();
    if (!money) return;
    BuildDescriptionWithImage(std::to_string(money->money), money->textIcon);
    if (itemImage) {
        itemImage->SetSprite(money->newSpriteIcon);
        itemImage->GetTransform().SetLocalScale(amountPictureFrom);
        itemImage->GetTransform().TweenScale(amountPictureTo, amountPictureTime).SetEase(Ease::OutBounce);
    }
    if (const Ref<Text> label = itemDesctiption.label) {
        label->SetFontSize(amountFontSize);
        label->SetBestFit(false);
        // Starts invisible so that the new text fades in.
        label->SetAlpha(0);
        label->TweenAlpha(1, amountFadeTime);
    }
}

void UIProposalCardShop::SetRounded() {
    if (!item) return;
    // An item without a card of its own keeps the background of its kind rather than a bare white one.
    BuildImages(item->cardSprite ? item->cardSprite : (cardImage ? cardImage->GetSprite() : nullptr), item->sprite);
}

// Only the alpha changes: the object stays active, and a card without a canvasGroup is left as it
// is.
void UIProposalCardShop::Disappear(float time, float delay) {
    if (canvasGroup) canvasGroup->TweenAlpha(0, time).SetDelay(delay);
}

} // namespace topfloor
