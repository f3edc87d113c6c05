#pragma once

#include <vector>

#include "economy/money/MoneyGeneration.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class CoinDrop;

/// A heap of coins built in advance as its children, of which the first `count` show.
class MoneyPile : public Behaviour, public IMoneyGenerator {
public:
    static void Describe(Fields<MoneyPile>& fields);

    void Generate(MoneyGenerationInfo info) override;
    /// Takes the children's coins afresh, in child order.
    void ResetCoins();

    const std::vector<Ref<CoinDrop>>& Coins() const { return coins; }

private:
    void Awake() override;

    MoneyGenerationInfo moneyInfo;
    std::vector<Ref<CoinDrop>> coins;
};

} // namespace topfloor
