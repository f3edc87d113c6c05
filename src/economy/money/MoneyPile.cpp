#include "economy/money/MoneyPile.h"

#include "economy/money/CoinDrop.h"
#include "economy/money/MoneyDrop.h"

namespace topfloor {

void MoneyPile::Describe(Fields<MoneyPile>& fields) {
    fields.Add("moneyInfo", &MoneyPile::moneyInfo);
}

void MoneyPile::Awake() {
    ResetCoins();
    Generate(moneyInfo);
}

void MoneyPile::ResetCoins() {
    coins.clear();
    for (const Ref<Transform>& child : GetTransform().Children()) {
        // Every child of a pile is a coin; one without is left out rather than counted.
        if (const Ref<CoinDrop> coin = child->GetComponent<CoinDrop>()) coins.push_back(coin);
    }
}

void MoneyPile::Generate(MoneyGenerationInfo info) {
    for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
        coins[i]->GetObject().SetActive(i < info.count);
        coins[i]->moneyAmount = IsValuedCoin(i, info.valueInterval) ? info.valueOfEach : 0;
    }
}

} // namespace topfloor
