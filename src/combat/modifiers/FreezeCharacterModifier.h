#pragma once

#include "combat/modifiers/CharacterModifier.h"

namespace topfloor {

class ParticleSystem;
class PlayerColorChanger;
class PlayerStatsHandler;

/// A freeze: each hit adds a stack that slows the agent, until at the last stack it stands frozen for a while; then
/// the stacks melt away one a tick.
class FreezeCharacterModifier : public CharacterModifier {
public:
    static void Describe(Fields<FreezeCharacterModifier>& fields);

    void OnApply() override;
    void OnRemove() override;
    void OnUpdate() override;

    int Stack() const { return stack; }
    int MaxStacks() const { return maxStacks; }
    float FreezeTimer() const { return freezeTimer; }

private:
    void UpdateSpeed();
    void End();

    float tickDuration = 0.5f;
    float slowPerStack = 0.2f;
    int maxStacks = 5;
    float freezeDuration = 3;

    int stack = 0;
    float freezeTimer = 0;
    float timeToTick = 0;
};

} // namespace topfloor
