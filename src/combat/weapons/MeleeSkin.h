#pragma once

#include <vector>

#include "combat/weapons/WeaponSkinX.h"
#include "economy/AudioPack.h"
#include "framework/IRandom.h"

namespace topfloor {

/// The view of a blade: it swings one of several animations, drawn by weight, and sounds its swing just after the
/// wind-up begins.
class MeleeSkin : public WeaponSkinX {
public:
    /// One attack animation and how often it is chosen.
    struct IntChance : IRandom {
        static void Describe(Fields<IntChance>& fields);
        float ReturnChance() const override { return chance; }

        int style = 0;
        float chance = 1;
    };

    static constexpr float soundDelay = 0.15f;

    static void Describe(Fields<MeleeSkin>& fields);

    void SetAttackVisual(const Ref<ITargetable>&) override {}
    void SetAttackVisual(Vec3) override {}
    int GetAnimationNumber() override;
    void OnPreAttack(Vec3 attackDir) override;

private:
    void PlaySwing();

    AudioPack::AudioPlace audioPlace = AudioPack::AudioPlace::None;
    std::vector<IntChance> animationStyles;
};

} // namespace topfloor
