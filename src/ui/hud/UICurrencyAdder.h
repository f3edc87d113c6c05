#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Flies coins through the 3D scene into the plain coin counter, and tells it through two events that every
/// counter on the screen hears.
class UICurrencyAdder : public Behaviour {
public:
    static void Describe(Fields<UICurrencyAdder>& fields);

    static constexpr int poolSize = 10;

    /// Flies up to ten coins from `position` to the counter's mark, and hands the counter the income; a `kSpeed`
    /// above 1 flies them faster.
    void AddCurrency(int count, Vec3 position, float kSpeed);
    /// The reward button's income, at the usual speed.
    void AddCurencyDelegate(int count, Vec3 position);

    const std::vector<Ref<SceneObject>>& CurrencyPool() const { return currencyPool; }

    /// A coin landed on the counter.
    static Event<> UICurrencyFlew;
    /// An income of this many coins is on its way; the plain counter adds it to its balance.
    static Event<int> UICurrencyAdd;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void MakePool();
    Routine Launches(int coins);
    void Launch(int index);

    Ref<SceneObject> gameCurrency;
    Ref<Transform> currencyTR;
    /// The start, the bend and the end of the latest flight.
    std::array<Vec3, 3> points{};
    float kSpeed = 1;
    int i0 = 0;

    std::vector<Ref<SceneObject>> currencyPool;
    Vec3 startPosition{0};
};

} // namespace topfloor
