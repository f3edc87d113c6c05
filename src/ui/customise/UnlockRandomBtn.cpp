/*
 * Keeps the unlock button's price, picture and pressability in line with the balance, and takes
 * the payment on a press. Refreshes come from three sides: on enabling, on the currency event and
 * on a frame count.
 */
#include "ui/customise/UnlockRandomBtn.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UICurrencyNode.h"
#include "ui/hud/UICurrencyNode2.h"

namespace topfloor {

namespace {
constexpr std::string_view spendPlace = "unknown";
} // namespace

void UnlockRandomBtn::Describe(Fields<UnlockRandomBtn>& fields) {
    fields.Add("unlockCost", &UnlockRandomBtn::unlockCost);
    fields.Require("btn", &UnlockRandomBtn::btn);
    fields.Require("btnBgSprite", &UnlockRandomBtn::btnBgSprite);
    fields.Require("btnBgImg", &UnlockRandomBtn::btnBgImg);
    fields.Require("unlockCostText", &UnlockRandomBtn::unlockCostText);
    fields.Require("currencyNode", &UnlockRandomBtn::currencyNode);
    fields.AddHandler("UnlockPressed", &UnlockRandomBtn::UnlockPressed);
}

void UnlockRandomBtn::OnEnable() {
    // Paired with the removal in `OnDisable`, so a button that is off gets no calls. The refresh
    // right after catches changes made meanwhile.
    UICurrencyNode::UICurrencyChanged += {this, &UnlockRandomBtn::UpdateBtn};
    UpdateBtn();
}

void UnlockRandomBtn::OnDisable() {
    UICurrencyNode::UICurrencyChanged -= {this, &UnlockRandomBtn::UpdateBtn};
}

void UnlockRandomBtn::Update() {
    if (Time::Frame() % refreshFrames == 0) UpdateBtn();
}

void UnlockRandomBtn::UpdateBtn() {
    const bool affordable = currencyNode->GetCurrency() >= unlockCost;
    // The list needs two sprites. With a price of 50, a balance of 49 picks sprite 0 and a balance
    // of 50 picks sprite 1.
    btnBgImg->SetSprite(btnBgSprite.at(affordable ? 1 : 0));
    btn->SetInteractable(affordable);
    unlockCostText->SetText(std::to_string(unlockCost));
}

void UnlockRandomBtn::UnlockPressed() {
    // The balance may have dropped since the last refresh, so it is compared again before paying;
    // a refused press corrects the look at once.
    if (currencyNode->GetCurrency() < unlockCost) {
        UpdateBtn();
        return;
    }
    currencyNode->SpendCurrency(unlockCost, spendPlace);
}

} // namespace topfloor
