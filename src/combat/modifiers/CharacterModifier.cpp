/*
 * Runs the shared life of an effect on the agent: Apply stores the target and starts it, Update
 * drives it while active, and Remove ends it. Derived behaviour goes into the hooks, which can use
 * the helpers below for parts and looks.
 */
#include "combat/modifiers/CharacterModifier.h"

#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Objects.h"

namespace topfloor {

void CharacterModifier::Describe(Fields<CharacterModifier>& fields) {
    fields.Add("vfxTemplate", &CharacterModifier::vfxTemplate);
}

void CharacterModifier::Apply(const Ref<Character>& character) {
    target = character;
    // Set before the hook, so that a hook calling EndLook can leave the modifier inactive.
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

// True only on the call that did the search; later calls return early, so no second effect is
// created.
bool CharacterModifier::FindTargetParts() {
    if (found) return false;
    found = true;
    statsHandler = target->GetComponent<PlayerStatsHandler>();
    changeColor = target->GetComponentInChildren<PlayerColorChanger>(Search::All);
    if (vfxTemplate) {
        // The effect rises from the agent's feet.
        vfxInstance = Instantiate(vfxTemplate, {.position = target->GetTransform().Position(),
                                                .rotation = LookRotation(axis::up),
                                                .parent = Ref<Transform>(&target->GetTransform())});
    }
    return true;
}

void CharacterModifier::ShowStacks(PlayerColorChanger::PlayerSideColorType look, int stack, int maxStacks) const {
    // Cast before dividing: 2 of 5 stacks gives 0.4, where integers would give 0.
    if (changeColor) changeColor->ChangeSideColor(look, static_cast<float>(stack) / static_cast<float>(maxStacks));
}

void CharacterModifier::EndLook() {
    if (vfxInstance) vfxInstance->Stop(true);
    if (changeColor) changeColor->ChangeSideColor(PlayerColorChanger::PlayerSideColorType::Default, 1);
    active = false;
}

} // namespace topfloor
