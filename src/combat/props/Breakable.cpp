/*
 * Keeps the rule that a prop breaks once, and leaves the breaking itself to the derived kind.
 */
#include "combat/props/Breakable.h"

#include <stdexcept>

#include "economy/AudioManager.h"

namespace topfloor {

void Breakable::Describe(Fields<Breakable>& fields) {
    fields.Add("audioPlace", &Breakable::audioPlace);
    fields.Add("broken", &Breakable::broken);
}

void Breakable::Break(Vec3 pos, Vec3 impulse) {
    if (broken) return;
    // Set before BreakVirtual, so that a call coming back to this prop while it breaks is ignored.
    broken = true;
    if (audioPlace != AudioPlace::None) AudioManager::PlayAtPosition(audioPlace, GetTransform().Position(), false);
    BreakVirtual(pos, impulse);
}

// Tests only the two ends, so it relies on the enumerators being consecutive.
void Breakable::CheckSource(BreakSource source) {
    const int value = static_cast<int>(source);
    if (value < static_cast<int>(BreakSource::FromShooting) || value > static_cast<int>(BreakSource::FromSpeedyObjects))
        throw std::out_of_range("source");
}

} // namespace topfloor
