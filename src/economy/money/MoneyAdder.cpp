/*
 * Sorts gold by its place: coins of a level go into a sum that SendGoldAnalyticsEvent reports and
 * resets, while other income is reported at once. Credit then raises the currency node's balance,
 * unless a gem rush makes it return early. Both routes raise EventMoneyFlyIn, which MoneyFeedback
 * listens to.
 */
#include "economy/money/MoneyAdder.h"

#include "economy/OrvikWrapper.h"
#include "flow/levels/LevelManager.h"
#include "ui/hud/UICurrencyNode2.h"

namespace topfloor {

void MoneyAdder::Describe(Fields<MoneyAdder>& fields) {
    fields.Require("currencyNode", &MoneyAdder::currencyNode);
    fields.Add("analyticsGold", &MoneyAdder::analyticsGold);
    fields.Add("analyticsGoldTotal", &MoneyAdder::analyticsGoldTotal);
}

void MoneyAdder::AddGold(int moneyAmount, std::string_view place) {
    instance->Credit(moneyAmount, place);
}

void MoneyAdder::Credit(int moneyAmount, std::string_view place) {
    if (place == inLevelPlace) {
        analyticsGold += moneyAmount;
        analyticsGoldTotal += moneyAmount;
        if (LevelManager::instance && LevelManager::instance->GetGameModeType() == GameModeType::GemRush) {
            EventMoneyFlyIn(moneyAmount);
            return;
        }
    } else {
        // Runs before the balance is raised, so the report carries the balance without this
        // income.
        OrvikWrapper::TrackSoftIncome(moneyAmount, currencyNode->GetCurrency(), place);
    }
    currencyNode->AddCurrencyInstant(moneyAmount);
    currencyNode->Flew();
    EventMoneyFlyIn(moneyAmount);
}

void MoneyAdder::SendGoldAnalyticsEvent() {
    MoneyAdder& adder = *instance;
    OrvikWrapper::TrackSoftIncome(adder.analyticsGold, adder.currencyNode->GetCurrency() - adder.analyticsGold,
                                  inLevelPlace);
    adder.analyticsGold = 0;
}

} // namespace topfloor
