#pragma once

#include "combat/weapons/WeaponSkinX.h"
#include "economy/AudioPack.h"

namespace topfloor {

class ParticleSystem;
class SpriteRenderer;

/// The view of a gun: a muzzle flash and a glowing tracer that is stretched along each instant shot.
class FirearmSkin : public WeaponSkinX {
public:
    static void Describe(Fields<FirearmSkin>& fields);

    void SetAttackVisual(const Ref<ITargetable>& attackTarget) override;
    void SetAttackVisual(Vec3 attackDir) override;
    int GetAnimationNumber() override { return animationStyleN; }
    void DrawTrail(Vec3 start, Vec3 end) override;
    Vec3 GetShootPosition() const override;
    Ref<Transform> GetAimTransform() const override;

private:
    void Start() override;
    void Fire();

    int animationStyleN = 0;
    Ref<Transform> aimTransform;
    Ref<Transform> trail;
    Ref<SpriteRenderer> trailSR1;
    Ref<SpriteRenderer> trailSR2;
    Ref<ParticleSystem> shootEffect;
    float trailLifetime = 0.25f;
    AudioPack::AudioPlace audioPlace = AudioPack::AudioPlace::None;
    float alpha0 = 1;
};

} // namespace topfloor
