/*
 * Fills the common card with a reward taken from its own field, 150 unless the card's data says
 * otherwise, and puts the location's picture on it when there is one.
 */
#include "ui/contracts/UIHostagesCard.h"

#include "engine/ui/Image.h"

namespace topfloor {

void UIHostagesCard::Describe(Fields<UIHostagesCard>& fields) {
    fields.Inherit<UIContractCard>();
    fields.Add("moneyFromHostages", &UIHostagesCard::moneyFromHostages);
    fields.Require("locationImage", &UIHostagesCard::locationImage);
}

void UIHostagesCard::Build(int contractNumber, const Ref<Sprite>& locationIcon) {
    UIContractCard::Build(contractNumber, moneyFromHostages);
    if (locationIcon) locationImage->SetSprite(locationIcon);
}

} // namespace topfloor
