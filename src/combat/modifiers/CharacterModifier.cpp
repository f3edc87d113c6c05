#include "combat/modifiers/CharacterModifier.h"

#include "combat/player/Character.h"

namespace topfloor {

void CharacterModifier::Describe(Fields<CharacterModifier>&) {}

void CharacterModifier::Apply(const Ref<Character>& character) {
    target = character;
    active = true;
    OnApply();
}

void CharacterModifier::Remove() {
    active = false;
    OnRemove();
}

void CharacterModifier::Update() {
    if (active) OnUpdate();
}

} // namespace topfloor
