#pragma once

#include "combat/weapons/WeaponGameplay.h"

namespace topfloor {

class WeaponSkinX;

/// A close-combat weapon: every strike hits its target for one point and throws it upwards.
class MeleeWeaponGameplay : public WeaponGameplay {
public:
    static void Describe(Fields<MeleeWeaponGameplay>& fields);

    bool IsRanged() const override { return false; }
    bool HasInverseKinematics() const override { return false; }
    /// Hits the target whatever stands between: the attack driver chose it in clear view.
    void Attack(const Ref<Damageable>& target, LayerMask characterMask, LayerMask obstacleMask, LayerMask glassMask,
                std::int32_t targetsRole) override;
    float GetAttackTime() const override { return 0; }

private:
    void Awake() override;

    float hitImpulse = 10;
    Ref<WeaponSkinX> weaponSkin;
};

} // namespace topfloor
