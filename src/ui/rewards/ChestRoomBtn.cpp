/*
 * Switches a chest button between its closed look and its two opened looks. SetupBtn shows or
 * hides the icon through the image's enabled flag alone, so it relies on ResetBtn having made the
 * icon's object active.
 */
#include "ui/rewards/ChestRoomBtn.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/UIButton.h"

namespace topfloor {

void ChestRoomBtn::Describe(Fields<ChestRoomBtn>& fields) {
    fields.Require("btn", &ChestRoomBtn::btn);
    fields.Require("bgImg", &ChestRoomBtn::bgImg);
    fields.Require("iconImg", &ChestRoomBtn::iconImg);
    fields.Require("currencyNode", &ChestRoomBtn::currencyNode);
    fields.Require("rays", &ChestRoomBtn::rays);
    fields.Require("currencyCountText", &ChestRoomBtn::currencyCountText);
}

void ChestRoomBtn::ResetBtn(const Ref<Sprite>& bg) {
    bgImg->SetSprite(bg);
    // An opened chest may have been shaken or tipped by its opening.
    btn->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    iconImg->GetObject().SetActive(true);
    iconImg->SetEnabled(false);
    currencyNode->SetActive(false);
    rays->SetActive(false);
}

void ChestRoomBtn::SetupBtn(const Ref<Sprite>& bg, const Ref<Sprite>& icon, int count) {
    bgImg->SetSprite(bg);
    const bool item = static_cast<bool>(icon);
    iconImg->SetEnabled(item);
    if (item) iconImg->SetSprite(icon);
    currencyNode->SetActive(!item);
    rays->SetActive(item);
    // Without an icon, a count of 25 turns the currency node on and writes 25. With an icon the
    // count is ignored and the text keeps its last value.
    if (!item) currencyCountText->SetText(std::to_string(count));
}

} // namespace topfloor
