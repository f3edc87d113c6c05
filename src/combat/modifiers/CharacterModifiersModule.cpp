/*
 * Keeps the agent's status effects in one list and drives them from the frame loop. Apply and
 * AddModifier point a modifier at the agent and switch it on before telling it, so OnApply can
 * read its target. Update runs the active ones and then drops those that have switched off, while
 * the end of the gameplay empties the list through Clear.
 */
#include "combat/modifiers/CharacterModifiersModule.h"

#include <algorithm>
#include <typeinfo>

#include "combat/modifiers/CharacterModifier.h"
#include "combat/player/Character.h"
#include "flow/levels/LevelEndFunctions.h"

namespace topfloor {

void CharacterModifiersModule::Awake() {
    character = GetComponent<Character>();
}

void CharacterModifiersModule::Start() {
    if (LevelEndFunctions::instance)
        LevelEndFunctions::instance->EventGameplayFinished += {this, &CharacterModifiersModule::Clear};
}

void CharacterModifiersModule::Apply(const std::shared_ptr<CharacterModifier>& modifier) {
    if (!modifier) return;
    if (std::find(modifiers.begin(), modifiers.end(), modifier) == modifiers.end()) {
        AddModifier(modifier);
        return;
    }
    modifier->SetTarget(character);
    modifier->SetActive(true);
    modifier->OnApply();
}

// Does not look for duplicates: Apply does that first, and an object listed twice would run twice
// in a frame.
void CharacterModifiersModule::AddModifier(const std::shared_ptr<CharacterModifier>& modifier) {
    modifiers.push_back(modifier);
    modifier->SetTarget(character);
    modifier->SetActive(true);
    modifier->OnApply();
}

void CharacterModifiersModule::RemoveModifier(const std::shared_ptr<CharacterModifier>& modifier) {
    std::erase(modifiers, modifier);
}

void CharacterModifiersModule::Clear() {
    for (const std::shared_ptr<CharacterModifier>& modifier : modifiers) modifier->Remove();
    modifiers.clear();
}

bool CharacterModifiersModule::ContainsSameType(const CharacterModifier& compared) const {
    return std::any_of(modifiers.begin(), modifiers.end(),
                       [&compared](const auto& modifier) { return typeid(*modifier) == typeid(compared); });
}

void CharacterModifiersModule::Update() {
    // A modifier may end itself while it runs; it is forgotten only after everyone has had the frame.
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        // The copy keeps the modifier alive through its own frame even if the list changes
        // meanwhile.
        const std::shared_ptr<CharacterModifier> modifier = modifiers[i];
        if (modifier->Active()) modifier->OnUpdate();
    }
    // Goes backwards so that erasing moves only entries already checked.
    for (std::size_t i = modifiers.size(); i-- > 0;) {
        if (!modifiers[i]->Active()) modifiers.erase(modifiers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace topfloor
