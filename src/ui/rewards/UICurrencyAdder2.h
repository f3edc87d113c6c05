#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class UICurrencyNode2;

/// Shows an income as up to ten coins that fly one after another along a curve into the gold counter, which counts
/// them in. The balance rises at once.
class UICurrencyAdder2 : public Behaviour {
public:
    static void Describe(Fields<UICurrencyAdder2>& fields);

    static constexpr int poolSize = 10;

    /// Pays `count` into the counter and flies coins for it from the world position `position`; a `kSpeed` above 1
    /// flies them faster.
    void AddCurrency(int count, Vec3 position, float kSpeed);

    const std::vector<Ref<SceneObject>>& CurrencyPool() const { return currencyPool; }
    /// The pool coin that the next income starts with.
    int NextCoin() const { return i0; }

private:
    void Start() override;
    void MakePool();
    Routine Launches(int coins, int income);
    void Launch(int index, int income);
    void Landed(int index, int income);

    Ref<SceneObject> flyingObj;
    Ref<UICurrencyNode2> currencyNode;
    /// The start, the bend and the end of the latest flight.
    std::array<Vec3, 3> points{};
    float kSpeed = 1;
    int i0 = 0;

    std::vector<Ref<SceneObject>> currencyPool;
    Vec3 startPosition{0};
    /// Each income is numbered, so that a coin restarted by a later income no longer counts for the earlier one.
    int incomes = 0;
    int coinsToLand = 0;
    bool countedByCoins = false;
    std::array<int, poolSize> coinIncome{};
};

} // namespace topfloor
