#pragma once

#include <vector>

#include "combat/props/Breakable.h"
#include "economy/money/MoneyDrop.h"

namespace topfloor {

class Rigidbody;

/// A piece of furniture that breaks under shots, blasts, falling corpses and the agent walking into it, making a noise
/// when a body knocks it over. It may hold coins, which fly out when it breaks.
class PropsScript : public Breakable {
public:
    static void Describe(Fields<PropsScript>& fields);

    bool ShouldBreak(BreakSource source) override;

    const MoneyDrop& GetMoneyDrop() const { return moneyDrop; }

private:
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void BreakVirtual(Vec3 pos, Vec3 impulse) override;

    /// Pushed around, rather than broken, by bodies that walk into it.
    bool movable = false;
    bool breaksByAliveEnemy = false;
    float power = 1;
    Ref<Transform> brokenParent;
    Ref<Transform> clear;
    MoneyDrop moneyDrop;
    std::vector<Ref<Rigidbody>> brokenParts;
};

} // namespace topfloor
