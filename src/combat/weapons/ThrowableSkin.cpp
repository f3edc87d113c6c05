/*
 * Plays a throwing weapon's sound at the view's position; both forms of SetAttackVisual end in
 * PlayThrow, so the target or direction makes no difference.
 */
#include "combat/weapons/ThrowableSkin.h"

#include "economy/AudioManager.h"

namespace topfloor {

void ThrowableSkin::Describe(Fields<ThrowableSkin>& fields) {
    fields.Inherit<WeaponSkinX>();
    fields.Add("animationStyleN", &ThrowableSkin::animationStyleN);
    fields.Add("audioPlace", &ThrowableSkin::audioPlace);
}

void ThrowableSkin::PlayThrow() {
    if (audioPlace != AudioPack::AudioPlace::None) AudioManager::PlayAtPosition(audioPlace, GetTransform().Position());
}

} // namespace topfloor
