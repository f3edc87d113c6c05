/*
 * Fills the common card with the number and reward it is given, then adds the location's picture,
 * the boss's picture and the boss's name.
 */
#include "ui/contracts/UIKillTargetCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace topfloor {

void UIKillTargetCard::Describe(Fields<UIKillTargetCard>& fields) {
    fields.Inherit<UIContractCard>();
    fields.Require("locationImage", &UIKillTargetCard::locationImage);
    fields.Require("fullSizeBossImage", &UIKillTargetCard::fullSizeBossImage);
    fields.Require("bossNameText", &UIKillTargetCard::bossNameText);
}

void UIKillTargetCard::Build(int contractNumber, int amount, const std::string& bossName,
                             const Ref<Sprite>& locationIcon, const Ref<Sprite>& fullSizeBoss) {
    UIContractCard::Build(contractNumber, amount);
    // A contract without its own pictures keeps the card's.
    if (locationIcon) locationImage->SetSprite(locationIcon);
    if (fullSizeBoss) fullSizeBossImage->SetSprite(fullSizeBoss);
    // Set without a check, so an empty name blanks the text, whereas a null picture above leaves
    // its image as it was.
    bossNameText->SetText(bossName);
}

} // namespace topfloor
