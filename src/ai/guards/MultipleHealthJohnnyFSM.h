#pragma once

#include "ai/guards/JohnnyFSM.h"

namespace topfloor {

class Collider;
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

} // namespace topfloor
