#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class CharacterModifier;

/// A poison puddle: after its delay it poisons the agent on every frame that the agent stands in it, and it dries up
/// after its lifetime.
class ToxicZone : public Behaviour {
public:
    static void Describe(Fields<ToxicZone>& fields);

    const std::shared_ptr<CharacterModifier>& AppliedModifier() const { return appliedModifier; }
    void SetAppliedModifier(const std::shared_ptr<CharacterModifier>& modifier) { appliedModifier = modifier; }
    bool PlayerInside() const { return playerInside; }

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsAgent(const Collider& other) const;

    float lifetime = 3;
    float timer = 0;
    bool playerInside = false;
    std::shared_ptr<CharacterModifier> appliedModifier;
};

} // namespace topfloor
