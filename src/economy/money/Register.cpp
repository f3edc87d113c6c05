/*
 * Adds the gold adder, the coin, its two generators and the display of the collected sum to the
 * registry.
 */
#include "economy/money/Register.h"

#include "economy/money/CoinDrop.h"
#include "economy/money/MoneyAdder.h"
#include "economy/money/MoneyFeedback.h"
#include "economy/money/MoneyLine.h"
#include "economy/money/MoneyPile.h"

namespace topfloor {

void RegisterEconomyMoney(ClassRegistry& classes) {
    classes.Add<MoneyAdder, CoinDrop, MoneyLine, MoneyPile, MoneyFeedback>();
}

} // namespace topfloor
