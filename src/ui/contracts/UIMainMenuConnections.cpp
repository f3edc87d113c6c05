/*
 * Shows a contract's number, boss and reward, and later plays and pays its completion. Init stores
 * the reward in amount, which Finish and Payout read, so it has to run first. Finish sets up its
 * effects in one go, with delays counted from the same moment, and Payout waits alongside them
 * before it hands the gold out. The time constants and delayMoneyOnFinish therefore have to be
 * tuned together.
 */
#include "ui/contracts/UIMainMenuConnections.h"

#include "economy/money/MoneyAdder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "ui/hud/UIButton.h"

namespace topfloor {

namespace {
/// The reward is paid in this many parts, a tenth of a second apart.
constexpr int payoutSteps = 5;
constexpr float payoutStepTime = 0.1f;
// Counted from the moment the money starts to move. It is longer than moneyMoveTime, so the reward
// has reached its new place before the first part is paid: 1.2 seconds after Finish against 1.15,
// with the default delay of 0.8.
constexpr float payoutStartDelay = 0.4f;
constexpr float crossStartScale = 0.6f;
constexpr float crossTime = 0.4f;
/// The boss, the cross and the target's name fade this far into the delay before the money moves.
constexpr float fadeShare = 0.6f;
constexpr float fadeTime = 0.2f;
constexpr float moneyMoveTime = 0.35f;
constexpr float coinPulseScale = 1.15f;
constexpr float coinPulseTime = 0.07f;
constexpr float endFadeTime = 0.25f;
} // namespace

void UIMainMenuConnections::Describe(Fields<UIMainMenuConnections>& fields) {
    fields.Require("killTarget", &UIMainMenuConnections::killTarget);
    fields.Require("contractsText", &UIMainMenuConnections::contractsText);
    fields.Require("moneyAmount", &UIMainMenuConnections::moneyAmount);
    fields.Require("moneyText", &UIMainMenuConnections::moneyText);
    fields.Require("bossIcon", &UIMainMenuConnections::bossIcon);
    fields.Require("play", &UIMainMenuConnections::play);
    fields.Require("cross", &UIMainMenuConnections::cross);
    fields.Require("moneySign", &UIMainMenuConnections::moneySign);
    fields.Add("scaleNew", &UIMainMenuConnections::scaleNew);
    fields.Add("posNew", &UIMainMenuConnections::posNew);
    fields.Add("amount", &UIMainMenuConnections::amount);
    fields.Add("delayMoneyOnFinish", &UIMainMenuConnections::delayMoneyOnFinish);
    fields.AddHandler("Finish", &UIMainMenuConnections::Finish);
}

void UIMainMenuConnections::Init(bool currentContract, bool hasPlay) {
    const LevelManager& levels = *LevelManager::instance;
    // The next contract is numbered one above the current pack: with pack 4 current, it is
    // contract 5.
    const int contract = levels.CurrentPack() + (currentContract ? 0 : 1);
    contractsText->SetText("CONTRACT " + std::to_string(contract));
    amount = levels.GetContractReward(contract);
    moneyAmount->SetText(std::to_string(amount));
    const Ref<LevelPack> pack = currentContract ? levels.GetPack() : levels.GetNextPack();
    if (pack) bossIcon->SetSprite(pack->GetBossAvatar());
    play->GetObject().SetActive(hasPlay);
    cross->GetObject().SetActive(false);
}

void UIMainMenuConnections::Finish() {
    cross->GetObject().SetActive(true);
    cross->GetTransform().SetLocalScale(crossStartScale);
    cross->GetTransform().TweenScale(1, crossTime).SetEase(Ease::OutBounce);
    // With the default delay of 0.8 the fade starts at 0.48 and ends at 0.68, after the cross has
    // settled at 0.4 and before the money moves at 0.8.
    const float fadeDelay = delayMoneyOnFinish * fadeShare;
    bossIcon->TweenAlpha(0, fadeTime).SetDelay(fadeDelay);
    cross->TweenAlpha(0, fadeTime).SetDelay(fadeDelay);
    killTarget->TweenAlpha(0, fadeTime).SetDelay(fadeDelay);
    RectTransform& reward = moneyAmount->GetRectTransform();
    // The plus sign appears when the delayed move starts, not when Finish is called.
    reward.TweenAnchoredPosition(posNew, moneyMoveTime)
        .SetDelay(delayMoneyOnFinish)
        .OnStart({this, [this] { moneyAmount->SetText("+" + std::to_string(amount)); }});
    reward.TweenScale(Vec3(scaleNew.x, scaleNew.y, 1), moneyMoveTime).SetDelay(delayMoneyOnFinish);
    moneyText->TweenAlpha(0, moneyMoveTime).SetDelay(delayMoneyOnFinish);
    StartRoutine(Payout());
}

Routine UIMainMenuConnections::Payout() {
    co_await Seconds(delayMoneyOnFinish + payoutStartDelay);
    for (int i = 0; i < payoutSteps; ++i) {
        // The text drops by quarters while the gold is paid in fifths, so that the first step
        // shows the whole reward and the last shows 0. For 152 the text reads +152, +114, +76,
        // +38, +0, and the parts paid are 30, 30, 30, 30 and 32.
        moneyAmount->SetText("+" + std::to_string(static_cast<int>(static_cast<float>(amount) * (1 - 0.25f * i))));
        moneySign->GetTransform().SetLocalScale(coinPulseScale);
        moneySign->GetTransform().TweenScale(1, coinPulseTime);
        // The whole reward is paid: what the even parts leave over goes with the last.
        const int part = amount / payoutSteps + (i + 1 == payoutSteps ? amount % payoutSteps : 0);
        MoneyAdder::AddGold(part, "old_main_menu");
        co_await Seconds(payoutStepTime);
    }
    moneyAmount->TweenAlpha(0, endFadeTime);
    moneySign->TweenAlpha(0, endFadeTime);
}

} // namespace topfloor
