#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Character;
class CharacterModifier;

/// The agent's list of status effects: it runs the active ones every frame, forgets those that have ended, and clears
/// them all when the gameplay of a level ends.
class CharacterModifiersModule : public Behaviour {
public:
    /// Adds the modifier, or applies it again when this very object is already listed.
    void Apply(const std::shared_ptr<CharacterModifier>& modifier);
    void AddModifier(const std::shared_ptr<CharacterModifier>& modifier);
    /// Takes it out of the list without telling it.
    void RemoveModifier(const std::shared_ptr<CharacterModifier>& modifier);
    /// Ends every modifier and empties the list.
    void Clear();
    /// Whether a listed modifier is of exactly the class of `compared`.
    bool ContainsSameType(const CharacterModifier& compared) const;

    const std::vector<std::shared_ptr<CharacterModifier>>& Modifiers() const { return modifiers; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::vector<std::shared_ptr<CharacterModifier>> modifiers;
    Ref<Character> character;
};

} // namespace topfloor
