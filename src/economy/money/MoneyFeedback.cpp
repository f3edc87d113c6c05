/*
 * Adds up the credits announced by MoneyAdder and shows the running sum as text. One timer serves
 * both the forgetting of the sum and the spacing of haptics: Update advances it, and each credit
 * that is handled sets it back to zero.
 */
#include "economy/money/MoneyFeedback.h"

#include "economy/IngameSettings.h"
#include "economy/money/MoneyAdder.h"
#include "engine/render/Sprite.h"
#include "flow/levels/LevelManager.h"
#include "ui/hud/OverheadText.h"

namespace topfloor {

namespace {

/// The sum stays up for the whole of a gem rush.
constexpr float gemRushShowTime = 100000;
constexpr int textPriority = 1;

bool InGemRush() {
    return LevelManager::instance && LevelManager::instance->GetGameModeType() == GameModeType::GemRush;
}

} // namespace

void MoneyFeedback::Describe(Fields<MoneyFeedback>& fields) {
    fields.Require("textRender", &MoneyFeedback::textRender);
    fields.Add("moneyIcon", &MoneyFeedback::moneyIcon);
    fields.Add("forgetTime", &MoneyFeedback::forgetTime);
}

void MoneyFeedback::Start() {
    if (MoneyAdder::instance) MoneyAdder::instance->EventMoneyFlyIn += {this, &MoneyFeedback::MoneyFlew};
}

void MoneyFeedback::Update() {
    lastFlewTimer += Time::Delta();
    if (!InGemRush() && lastFlewTimer > forgetTime) collectedAmount = 0;
}

void MoneyFeedback::MoneyFlew(int amount) {
    if (!IsEnabled()) return;
    // Must be tested before the reset below. The timer restarts with every coin, not every pulse,
    // so a stream of coins 0.1 seconds apart pulses at most for its first coin.
    if (lastFlewTimer > hapticFrequency) SingletonHaptic::ForceHaptic(HapticType::Selection);
    collectedAmount += amount;
    lastFlewTimer = 0;
    textRender->SetTextWithIcon(textPriority, "+" + std::to_string(collectedAmount), Color{1, 1, 1, 1}, moneyIcon,
                                InGemRush() ? gemRushShowTime : forgetTime);
}

} // namespace topfloor
