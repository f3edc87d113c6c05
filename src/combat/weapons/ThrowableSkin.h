#pragma once

#include "combat/weapons/WeaponSkinX.h"
#include "economy/AudioPack.h"

namespace topfloor {

/// The view of a throwing weapon: the one in the hand shrinks away at each throw and grows back.
class ThrowableSkin : public WeaponSkinX {
public:
    static void Describe(Fields<ThrowableSkin>& fields);

    void SetAttackVisual(const Ref<ITargetable>&) override { PlayThrow(); }
    void SetAttackVisual(Vec3) override { PlayThrow(); }
    int GetAnimationNumber() override { return animationStyleN; }

private:
    void PlayThrow();

    int animationStyleN = 0;
    AudioPack::AudioPlace audioPlace = AudioPack::AudioPlace::None;
};

} // namespace topfloor
