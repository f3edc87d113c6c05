/*
 * Picks a swing animation at random and plays the swing sound through a timer started by
 * OnPreAttack.
 */
#include "combat/weapons/MeleeSkin.h"

#include "economy/AudioManager.h"
#include "framework/FrameworkExtensions.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

void MeleeSkin::IntChance::Describe(Fields<IntChance>& fields) {
    fields.Add("style", &IntChance::style);
    fields.Add("chance", &IntChance::chance);
}

void MeleeSkin::Describe(Fields<MeleeSkin>& fields) {
    fields.Inherit<WeaponSkinX>();
    fields.Add("audioPlace", &MeleeSkin::audioPlace);
    fields.Add("animationStyles", &MeleeSkin::animationStyles);
}

int MeleeSkin::GetAnimationNumber() {
    return FrameworkExtensions::GetRandom(animationStyles).style;
}

void MeleeSkin::OnPreAttack(Vec3) {
    // The position is read when the timer fires, 0.15 later, so the sound comes from where the
    // weapon is by then.
    SingletonTimer::AddTimer(soundDelay, {this, &MeleeSkin::PlaySwing});
}

void MeleeSkin::PlaySwing() {
    // AudioPlace::None makes the swing silent.
    if (audioPlace != AudioPack::AudioPlace::None) AudioManager::PlayAtPosition(audioPlace, GetTransform().Position());
}

} // namespace topfloor
