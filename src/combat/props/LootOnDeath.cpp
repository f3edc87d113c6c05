/*
 * Prepares a body's coins in advance and releases them, with its key, at death. Start fills
 * lootRBs with inactive coins; DropMoney brings that list to the wanted count, throws the coins
 * and empties it, so a later drop starts by building a new set. Coin counts are scaled by
 * CoinsMultiplier and cut to whole numbers.
 */
#include "combat/props/LootOnDeath.h"

#include "combat/player/Character.h"
#include "combat/player/KeyOnCharacter.h"
#include "economy/money/CoinDrop.h"
#include "economy/money/MoneyDrop.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void LootOnDeath::Describe(Fields<LootOnDeath>& fields) {
    fields.Add("lootAmount", &LootOnDeath::lootAmount);
    fields.Add("lootValueEveryN", &LootOnDeath::lootValueEveryN);
    fields.Add("lootDropSpread", &LootOnDeath::lootDropSpread);
    fields.Add("lootTemplate", &LootOnDeath::lootTemplate);
    fields.Add("key", &LootOnDeath::key);
    fields.Add("keyGlowEffect", &LootOnDeath::keyGlowEffect);
    fields.Add("CoinsMultiplier", &LootOnDeath::CoinsMultiplier);
}

void LootOnDeath::Start() {
    InstantiateCoins();
    DamageReaction::Start();
}

// Destroys the coins still listed before making new ones, so repeated calls do not add up. With
// lootAmount 5 and CoinsMultiplier 1.5 the count is 7.5, cut to 7.
void LootOnDeath::InstantiateCoins() {
    for (const Ref<Rigidbody>& old : lootRBs) {
        if (old) Destroy(Ref<SceneObject>(&old->GetObject()));
    }
    lootRBs.clear();
    PrepareUpTo(static_cast<int>(CoinsMultiplier * static_cast<float>(lootAmount)));
}

void LootOnDeath::PrepareUpTo(int count) {
    if (!lootTemplate.IsSet()) return;
    // Counting on from the current size keeps the numbering that IsValuedCoin sees unbroken when
    // coins are added later. A coin it turns down still flies out, but its CoinDrop is worth 0.
    for (int i = static_cast<int>(lootRBs.size()); i < count; ++i) {
        const float r = Random::Value();
        const Placement where{GetTransform().Position() + axis::up * (0.5f + 0.2f * r), Quat(1, 0, 0, 0),
                              &GetTransform()};
        const Ref<Rigidbody> coin =
            Instantiate(lootTemplate, where, [](Rigidbody& made) { made.GetObject().SetActive(false); });
        if (!IsValuedCoin(i, lootValueEveryN)) {
            if (const Ref<CoinDrop> drop = coin->GetComponent<CoinDrop>()) drop->moneyAmount = 0;
        }
        lootRBs.push_back(coin);
    }
}

void LootOnDeath::DropMoney(int amount) {
    const int n = static_cast<int>(CoinsMultiplier * static_cast<float>(amount));
    // A multiplier changed after Start is caught here: 10 coins prepared at 1 and a multiplier of
    // 2 give n = 20, so the set is rebuilt at 20.
    if (lootRBs.empty() || static_cast<int>(lootRBs.size()) != n) InstantiateCoins();
    // A drop larger than the body's own loot makes the coins it lacks, rather than throwing short.
    PrepareUpTo(n);
    // The size is tested as well because without a lootTemplate nothing is prepared and the list
    // stays shorter than n.
    for (int i = 0; i < n && i < static_cast<int>(lootRBs.size()); ++i) {
        const Ref<Rigidbody>& coin = lootRBs[i];
        if (!coin) continue;
        coin->GetObject().SetActive(true);
        // Detached from the body, the coin no longer moves or disappears with it.
        coin->GetTransform().SetParent(nullptr);
        ThrowCoin(*coin, lootDropSpread);
    }
    lootRBs.clear();
}

void LootOnDeath::DropLoot() {
    if (!key.IsSet()) return;
    // The glow goes out before the agent is looked up, so it ends even when there is nobody to
    // take the key.
    if (keyGlowEffect) keyGlowEffect->GetObject().SetActive(false);
    if (!GameConnector::instance || !GameConnector::Player()) return;
    if (const Ref<KeyOnCharacter> carrier = GameConnector::Player()->GetComponent<KeyOnCharacter>())
        carrier->TakeKey(key);
}

void LootOnDeath::OnDeath() {
    // The unscaled amount is passed because DropMoney applies CoinsMultiplier itself; scaling it
    // here too would count it twice.
    DropMoney(lootAmount);
    DropLoot();
}

} // namespace topfloor
