#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Collider;
class ParticleSystem;
class Rigidbody;

/// A coin, or a key, that spins where it lies and flies to the agent to be collected.
///
/// A `flying` coin first falls freely for `dropTime` seconds, then is pulled into the agent; a `collectable` one waits
/// until the agent comes within `collectRange`. The pull works per frame, as designers tuned it, so its strength
/// follows the frame rate.
class CoinDrop : public Behaviour {
public:
    enum class CollectType { collectable = 0, flying = 1 };
    enum class DropType { key = 0, money = 1 };

    static void Describe(Fields<CoinDrop>& fields);

    /// Pays the coin's worth (or opens the level's door, for a key), plays the pickup, and destroys the coin.
    void Collect();

    DropType dropTypeG() const { return dropType; }

    CollectType collectType = CollectType::flying;
    DropType dropType = DropType::money;
    int moneyAmount = 1;

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void FlyToAgent(Vec3 agent, float delta);

    float rotationSpeed = 180;
    float dropTime = 0.6f;
    float acc = 0.05f;
    float airFriction = 0.9f;
    float fakeSpeed = 2;
    float pickRange = 0.4f;
    float collectRange = 2;
    Ref<ParticleSystem> coinCollect;
    float dropTimer = 0;
    Ref<Rigidbody> rb;
    Ref<Collider> coinCollider;
    bool collected = false;
};

} // namespace topfloor
