#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class UICurrencyNode2;

/// Shows an income as a few coins that burst out of where it was won and are then pulled into the counter. The
/// balance rises at once; the counter's number follows the coins as they land, and shows the whole income once the
/// last one is in.
class UICurrencyAdder2D : public Behaviour {
public:
    static void Describe(Fields<UICurrencyAdder2D>& fields);

    static constexpr int poolSize = 5;

    /// Pays `count` into the counter and flies coins for it from the world position `startPos`.
    void AddCurrency(Vec3 startPos, int count);

    /// A caller that waits for the coins to land waits `ScatterTime() + FlyInTime()`.
    float ScatterTime() const { return scatterTime; }
    float FlyInTime() const { return flyInTime; }

    const std::vector<Ref<SceneObject>>& CurrencyPool() const { return currencyPool; }

private:
    void Start() override;
    /// The coins are made once, under this adder, and never grown.
    void MakePool();
    Routine Launches(int coins, int income);
    void Launch(int index, int income);
    /// One coin of the income `income` is in.
    void Landed(int index, int income);

    Ref<SceneObject> flyingObj;
    Ref<UICurrencyNode2> currencyNode;
    float startScale = 0.5f;
    float scatterTime = 0.4f;
    float flyInTime = 0.6f;
    float scatterRadius = 120;

    std::vector<Ref<SceneObject>> currencyPool;
    Vec3 startPosition{0};
    Vec3 destination{0};
    /// Each income is numbered, so that a coin restarted by a later income no longer counts for the earlier one.
    int incomes = 0;
    /// How many coins the latest income launched, and how many of them are in.
    int coinsLaunched = 0;
    int coinsLanded = 0;
    std::array<int, poolSize> coinIncome{};
};

} // namespace topfloor
