#pragma once

#include "combat/player/PlayerColorChanger.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Character;
class ParticleSystem;
class PlayerStatsHandler;

/// A status effect on the agent, such as a freeze or a poison. The enemy weapon that hands it out holds the one object,
/// which the agent's modifier list runs each frame while it is active; the same object can be applied again later.
class CharacterModifier : public Described {
public:
    static void Describe(Fields<CharacterModifier>& fields);

    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    const Ref<Character>& Target() const { return target; }
    void SetTarget(const Ref<Character>& character) { target = character; }

    /// Starts acting on `character`.
    void Apply(const Ref<Character>& character);
    /// Stops at once, as the end of the gameplay does.
    void Remove();
    /// One frame of the effect, while active.
    void Update();

    /// Another application has arrived (the first included).
    virtual void OnApply() {}
    /// Taken away from outside, before its time.
    virtual void OnRemove() {}
    /// One frame of the effect.
    virtual void OnUpdate() {}
    /// The weapon's strength for the next application.
    virtual void SetDamage(float) {}

    const Ref<ParticleSystem>& VfxInstance() const { return vfxInstance; }

protected:
    /// The first time, finds the agent's stats and colours and puts the effect on it; says whether it was the first.
    bool FindTargetParts();
    /// Tints the agent by the share of the stacks that are left.
    void ShowStacks(PlayerColorChanger::PlayerSideColorType look, int stack, int maxStacks) const;
    /// Stops the effect, gives the agent its own colours back and ends the modifier.
    void EndLook();

    bool active = false;
    Ref<Character> target;
    Ref<ParticleSystem> vfxTemplate;
    bool found = false;
    Ref<PlayerStatsHandler> statsHandler;
    Ref<PlayerColorChanger> changeColor;
    Ref<ParticleSystem> vfxInstance;
};

} // namespace topfloor
