#pragma once

#include "combat/modifiers/CharacterModifier.h"

namespace topfloor {

class ParticleSystem;
class PlayerColorChanger;
class PlayerStatsHandler;

/// A poison: each application fills the stacks, and each tick hurts the agent without a blow and takes one away.
class ToxicCharacterModifier : public CharacterModifier {
public:
    static void Describe(Fields<ToxicCharacterModifier>& fields);

    void OnApply() override;
    void OnRemove() override;
    void OnUpdate() override;
    void SetDamage(float modifierDamage) override { damage = modifierDamage; }

    int Stack() const { return stack; }
    int MaxStacks() const { return maxStacks; }
    float Damage() const { return damage; }

private:
    void UpdateColor();
    void End();

    float tickDuration = 0.5f;
    float damage = 1;
    int maxStacks = 5;

    int stack = 0;
    float timeToTick = 0;
};

} // namespace topfloor
