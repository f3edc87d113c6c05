#pragma once

#include <string_view>

#include "framework/SingletonMono.h"

namespace topfloor {

class UICurrencyNode2;

/// The one door through which gold enters the player's balance. It reports the income to analytics, except the coins
/// of a level, which it sums and reports once when the level ends.
class MoneyAdder : public SingletonMono<MoneyAdder> {
public:
    /// The place of the coins picked up in a level.
    static constexpr std::string_view inLevelPlace = "inlevel_money";

    static void Describe(Fields<MoneyAdder>& fields);

    /// Credits gold from `place`. In a gem rush the coins of the level are only counted: its result screen pays them.
    static void AddGold(int moneyAmount, std::string_view place);
    /// Reports the coins of the level collected since the last report.
    static void SendGoldAnalyticsEvent();

    /// Every in-level coin collected since this adder was made.
    int AnalyticsGoldTotal() const { return analyticsGoldTotal; }

    /// Raised with the amount of every credit, also in a gem rush.
    Event<int> EventMoneyFlyIn;

private:
    void Credit(int moneyAmount, std::string_view place);

    Ref<UICurrencyNode2> currencyNode;
    int analyticsGold = 0;
    int analyticsGoldTotal = 0;
};

} // namespace topfloor
