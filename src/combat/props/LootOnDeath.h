#pragma once

#include <vector>

#include "combat/props/DamageReaction.h"

namespace topfloor {

class ParticleSystem;
class Rigidbody;

/// The coins and the key that a body carries. The coins wait hidden inside it from its first frame and burst out when
/// it dies; the key goes straight to the agent.
class LootOnDeath : public DamageReaction {
public:
    static void Describe(Fields<LootOnDeath>& fields);

    /// Prepares CoinsMultiplier × `lootAmount` hidden coins afresh.
    void InstantiateCoins();
    /// Throws CoinsMultiplier × `amount` coins out of the body, making any that are not prepared.
    void DropMoney(int amount);
    /// Coins shed on a hit, as some enemies do.
    void AdditionalMoneyDrop(int amount) { DropMoney(amount); }
    /// Hands the key to the agent.
    void DropLoot();

    int LootAmount() const { return lootAmount; }
    const std::vector<Ref<Rigidbody>>& PreparedCoins() const { return lootRBs; }

    /// Set for every loot of the scene by the developer panel.
    float CoinsMultiplier = 1;

private:
    void Start() override;
    void OnDeath() override;
    /// Adds hidden coins until `count` are prepared, numbering them on from those there are.
    void PrepareUpTo(int count);

    int lootAmount = 0;
    int lootValueEveryN = 0;
    float lootDropSpread = 3;
    Ref<Rigidbody> lootTemplate;
    Ref<SceneObject> key;
    Ref<ParticleSystem> keyGlowEffect;
    std::vector<Ref<Rigidbody>> lootRBs;
};

} // namespace topfloor
