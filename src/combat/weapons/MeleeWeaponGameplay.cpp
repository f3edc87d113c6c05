/*
 * Strikes one target directly, with no ray or search: Attack works out the push, raises the noise,
 * deals the damage and then tells the skin.
 */
#include "combat/weapons/MeleeWeaponGameplay.h"

#include "ai/NoiseTransmitter.h"
#include "combat/Damageable.h"
#include "combat/weapons/WeaponSkinX.h"
#include "engine/core/Random.h"

namespace topfloor {

namespace {

/// A struck body flies up as well as back, a little differently each time.
constexpr float liftBase = 0.75f;
constexpr float liftSpread = 0.035f;
constexpr float pushBase = 1.4f;
constexpr float pushSpread = 0.035f;

} // namespace

void MeleeWeaponGameplay::Describe(Fields<MeleeWeaponGameplay>& fields) {
    fields.Inherit<WeaponGameplay>();
    fields.Add("hitImpulse", &MeleeWeaponGameplay::hitImpulse);
}

void MeleeWeaponGameplay::Awake() {
    weaponSkin = GetComponent<WeaponSkinX>();
}

void MeleeWeaponGameplay::Attack(const Ref<Damageable>& target, LayerMask, LayerMask, LayerMask, std::int32_t) {
    const Vec3 targetPosition = target->GetTransform().Position();
    const Vec3 toTarget = targetPosition - GetTransform().Position();
    // The horizontal part has unit length, so distance does not change the force. With hitImpulse
    // 10 and both random draws at 0, the impulse is 14 back and 0.75 * 14 = 10.5 up; draws near 1
    // bring it close to 14.35 and 11.26.
    Vec3 push = Normalized(Vec3(toTarget.x, 0, toTarget.z));
    push.y += liftBase + Random::Value() * liftSpread;
    const Vec3 impulse = push * hitImpulse * (pushBase + Random::Value() * pushSpread);
    NoiseTransmitter::RaiseNoise(targetPosition, target);
    target->DoDamage(1, -toTarget, impulse);
    if (weaponSkin) weaponSkin->SetAttackVisual(Ref<ITargetable>(target));
}

} // namespace topfloor
