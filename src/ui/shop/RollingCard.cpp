/*
 * Fills a card from an item and fades its name. Setup may be called again to show another item,
 * and it leaves the name's alpha alone; ShowDescription and HideDescription change that, both
 * through Fade. The parts are optional, and each is tested before use.
 */
#include "ui/shop/RollingCard.h"

#include "economy/PlayerItem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shop/RollingCardBackgroundSO.h"

namespace topfloor {

void RollingCard::Describe(Fields<RollingCard>& fields) {
    fields.Add("backImg", &RollingCard::backImg);
    fields.Add("cardIconImg", &RollingCard::cardIconImg);
    fields.Add("descriptionText", &RollingCard::descriptionText);
    fields.Add("descriptionTextFadeInDuration", &RollingCard::descriptionTextFadeInDuration);
    fields.Add("descriptionTextFadeOutDuration", &RollingCard::descriptionTextFadeOutDuration);
    fields.Add("rollingCardBackgroundData", &RollingCard::rollingCardBackgroundData);
    fields.Add("canvasGroup", &RollingCard::canvasGroup);
}

// Without an item the card gets the default background, no picture and an empty name, so nothing
// of the previous item stays.
void RollingCard::Setup(const Ref<PlayerItem>& newItem) {
    item = newItem;
    if (backImg && rollingCardBackgroundData)
        backImg->SetSprite(rollingCardBackgroundData->GetCorrectBackgroundForItem(item));
    if (cardIconImg) cardIconImg->SetSprite(item ? item->sprite : nullptr);
    if (descriptionText) descriptionText->SetText(item ? item->itemName : std::string());
}

void RollingCard::ShowDescription(Callback<> onFinished) {
    Fade(1, descriptionTextFadeInDuration, std::move(onFinished));
}

void RollingCard::HideDescription(Callback<> onFinished) {
    Fade(0, descriptionTextFadeOutDuration, std::move(onFinished));
}

void RollingCard::Fade(float alpha, float duration, Callback<> onFinished) {
    if (!descriptionText) {
        // With no text to fade the callback runs at once, inside the call, so a caller that waits
        // for it still goes on.
        onFinished();
        return;
    }
    descriptionText->TweenAlpha(alpha, duration).OnComplete(std::move(onFinished));
}

} // namespace topfloor
