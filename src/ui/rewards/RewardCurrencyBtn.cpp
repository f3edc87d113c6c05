/*
 * Labels a button with its coin count each time it is enabled, and pays that same count through
 * the currency adder when WatchRewardADSFinished is called.
 */
#include "ui/rewards/RewardCurrencyBtn.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/rewards/UICurrencyAdder2.h"

namespace topfloor {

void RewardCurrencyBtn::Describe(Fields<RewardCurrencyBtn>& fields) {
    fields.Add("currencyCount", &RewardCurrencyBtn::currencyCount);
    fields.Add("currencyAdder", &RewardCurrencyBtn::currencyAdder);
    fields.Add("typeImg", &RewardCurrencyBtn::typeImg);
    fields.Add("typeSpr", &RewardCurrencyBtn::typeSpr);
    fields.Add("currencyCountText", &RewardCurrencyBtn::currencyCountText);
    fields.AddHandler("WatchRewardADS", &RewardCurrencyBtn::WatchRewardADS);
    fields.AddHandler("BtnUpd", &RewardCurrencyBtn::BtnUpd);
}

void RewardCurrencyBtn::OnEnable() {
    BtnUpd();
}

void RewardCurrencyBtn::BtnUpd() {
    // The label is optional; the default count of 50 reads "+50".
    if (currencyCountText) currencyCountText->SetText("+" + std::to_string(currencyCount));
}

void RewardCurrencyBtn::WatchRewardADSFinished() {
    // The adder and the icon are used without a null check, so both must be set before a payout.
    currencyAdder->AddCurrency(currencyCount, typeImg->GetTransform().Position(), flightSpeed);
}

} // namespace topfloor
