/*
 * Prepares a set of hidden coins and later releases it with a random throw. InstantiateCoins
 * destroys the old set and refills lootRBs, while DropMoney reuses that list as long as its size
 * equals LootAmount and rebuilds it otherwise, so preparing in advance is optional. ThrowCoin uses
 * no state of the set.
 */
#include "economy/money/MoneyDrop.h"

#include "economy/money/CoinDrop.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"

namespace topfloor {

namespace {

/// The spin given to a thrown coin about the vertical; the body's top angular speed caps it.
constexpr float throwSpin = 150;

} // namespace

void MoneyDrop::Describe(Fields<MoneyDrop>& fields) {
    fields.Add("lootValueEveryN", &MoneyDrop::lootValueEveryN);
    fields.Add("lootDropSpread", &MoneyDrop::lootDropSpread);
    fields.Add("lootTemplate", &MoneyDrop::lootTemplate);
    fields.Add("LootAmount", &MoneyDrop::LootAmount);
}

void MoneyDrop::InstantiateCoins(Vec3 position, const Ref<Transform>& parent) {
    for (const Ref<Rigidbody>& old : lootRBs) {
        if (old) Destroy(Ref<SceneObject>(&old->GetObject()));
    }
    lootRBs.clear();
    if (!lootTemplate.IsSet()) return;
    for (int i = 0; i < LootAmount; ++i) {
        const float r = Random::Value();
        Placement where{position + axis::up * (0.5f + 0.2f * r), Quat(1, 0, 0, 0), parent};
        const Ref<Rigidbody> coin =
            Instantiate(lootTemplate, where, [](Rigidbody& made) { made.GetObject().SetActive(false); });
        // An interval of 3 leaves coins 0, 3 and 6 their worth and sets those between to 0.
        if (!IsValuedCoin(i, lootValueEveryN)) {
            if (const Ref<CoinDrop> drop = coin->GetComponent<CoinDrop>()) drop->moneyAmount = 0;
        }
        lootRBs.push_back(coin);
    }
}

void MoneyDrop::DropMoney(Vec3 position) {
    if (lootRBs.empty() || static_cast<int>(lootRBs.size()) != LootAmount) InstantiateCoins(position, nullptr);
    for (const Ref<Rigidbody>& coin : lootRBs) {
        // A coin that is gone keeps its entry, so the size still matches LootAmount and the entry
        // is skipped here.
        if (!coin) continue;
        coin->GetObject().SetActive(true);
        coin->GetTransform().SetParent(nullptr);
        ThrowCoin(*coin, lootDropSpread);
    }
}

void ThrowCoin(Rigidbody& coin, float spread) {
    const Vec2 disc = Random::InsideUnitCircle();
    const float r1 = Random::Value();
    const float r2 = Random::Value();
    // With a spread of 3 and draws from 0 to 1, the sideways speed stays within 3.6 and the upward
    // speed between 1.8 and 2.4.
    const Vec3 out = Vec3(disc.x, 0, disc.y) * ((r1 + 0.2f) * spread);
    coin.SetVelocity(out + axis::up * spread * (0.6f + 0.2f * r2));
    coin.SetAngularVelocity(axis::up * throwSpin);
}

} // namespace topfloor
