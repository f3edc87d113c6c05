#pragma once

#include <vector>

#include "economy/money/MoneyGeneration.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class BezierSpline;
class CoinDrop;

/// A trail of coins along a spline, each a little off the line and turned a little off its run.
class MoneyLine : public Behaviour, public IMoneyGenerator {
public:
    static void Describe(Fields<MoneyLine>& fields);

    void Generate(MoneyGenerationInfo info) override;

    const std::vector<Ref<CoinDrop>>& Coins() const { return coins; }

private:
    void Awake() override;

    Ref<CoinDrop> coinTemplate;
    float randomRotation = 5;
    float randomOffset = 0.3f;
    MoneyGenerationInfo moneyInfo;
    Ref<BezierSpline> spline;
    std::vector<Ref<CoinDrop>> coins;
};

} // namespace topfloor
