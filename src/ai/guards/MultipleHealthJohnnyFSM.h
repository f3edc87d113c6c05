#pragma once

#include "ai/guards/JohnnyFSM.h"

namespace topfloor {

class CoinDrop;
class Collider;
class LootOnDeath;
class Rigidbody;

/// A guard that takes more than one hit: each hit it survives sends it into its hit reaction, after which it restores
/// its cone and searches round the place where it stood when it was hit. Alarms wait while it reacts.
class MultipleHealthJohnnyFSM : public JohnnyFSM {
public:
    void HearGuranteed(Vec3 hearPos) override;
    void Alert(Vec3 noisePos) override;

protected:
    void Start() override;
    void Cycle(float delta) override;
    virtual void OnDamage(float damage, Vec3 hitImpulse);

    Ref<BossPhasesModFSM> phases;
    Vec3 hitPosition{0};
};

/// A guard in a helmet, which the first hit it survives knocks off.
class HeavyJohnnyFSM : public MultipleHealthJohnnyFSM {
public:
    static void Describe(Fields<HeavyJohnnyFSM>& fields);

    static constexpr float hatColliderDelay = 0.1f;
    static constexpr float hatColliderTime = 3;

protected:
    void Start() override;
    void OnDamage(float damage, Vec3 hitImpulse) override;

private:
    void HatColliderOn();
    void HatColliderOff();

    Ref<Rigidbody> hat;
    Ref<Collider> hatCollider;
    bool hatKicked = false;
};

/// The gem hoarder of a gem rush: it never fights. Each hit it survives makes it shed coins, more with every hit, and
/// run off shedding more as it goes; a boss introduction can make it stand and face the agent.
class GemHoarderFSM : public MultipleHealthJohnnyFSM {
public:
    static void Describe(Fields<GemHoarderFSM>& fields);

    void LookAtPlayer(bool value) { look = value; }
    /// The tick rule of the coin drops: true, and one more tick, once the timer has passed another period.
    static bool IncreaseTicksByPeriod(float tickPeriod, float tickTimer, int& tickN);

protected:
    void Start() override;
    void Cycle(float delta) override;
    void OnDamage(float damage, Vec3 hitImpulse) override;

private:
    void DropCoins(float delta);

    int moneyDropOnHit = 1;
    int moneyPoopedOnRun = 3;
    float poopPeriod = 0.3f;
    Ref<CoinDrop> moneyPrefab;
    float poopGoldTimer = 0;
    int poopedGold = -1;
    Ref<LootOnDeath> lootOnDeath;
    int nHit = 1;
    bool look = false;
};

} // namespace topfloor
