/*
 * Shows a gun's shot: either SetAttackVisual overload plays the muzzle effect and the sound
 * through Fire, while DrawTrail separately stretches the tracer and fades it out. Start has to run
 * before the first DrawTrail, because it records in alpha0 the opacity that each shot restores.
 */
#include "combat/weapons/FirearmSkin.h"

#include "economy/AudioManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace topfloor {

namespace {

void SetAlpha(SpriteRenderer& sprite, float alpha) {
    Color color = sprite.GetColor();
    color.a = alpha;
    sprite.SetColor(color);
}

/// Fades the sprite's alpha to zero; killing the sprite's tweens stops it.
void FadeOut(SpriteRenderer& sprite, float duration) {
    Ref<SpriteRenderer> target = &sprite;
    TweenValue(
        sprite, [target] { return target->GetColor().a; }, [target](float alpha) { SetAlpha(*target, alpha); }, 0.f,
        duration);
}

} // namespace

// alpha0 is not registered, since Start derives it from the first trail sprite.
void FirearmSkin::Describe(Fields<FirearmSkin>& fields) {
    fields.Inherit<WeaponSkinX>();
    fields.Add("animationStyleN", &FirearmSkin::animationStyleN);
    fields.Add("aimTransform", &FirearmSkin::aimTransform);
    fields.Add("trail", &FirearmSkin::trail);
    fields.Add("trailSR1", &FirearmSkin::trailSR1);
    fields.Add("trailSR2", &FirearmSkin::trailSR2);
    fields.Add("shootEffect", &FirearmSkin::shootEffect);
    fields.Add("trailLifetime", &FirearmSkin::trailLifetime);
    fields.Add("audioPlace", &FirearmSkin::audioPlace);
}

void FirearmSkin::Start() {
    // The tracer waits invisible; its authored alpha is what each shot shows.
    if (trailSR1) {
        alpha0 = trailSR1->GetColor().a;
        SetAlpha(*trailSR1, 0);
    }
    if (trailSR2) {
        // The second sprite takes over the first one's colour. Without a first sprite it keeps its
        // own, and alpha0 stays at 1.
        Color color = trailSR1 ? trailSR1->GetColor() : trailSR2->GetColor();
        color.a = 0;
        trailSR2->SetColor(color);
    }
}

void FirearmSkin::SetAttackVisual(const Ref<ITargetable>&) {
    Fire();
}

void FirearmSkin::SetAttackVisual(Vec3) {
    Fire();
}

void FirearmSkin::Fire() {
    if (shootEffect) shootEffect->Play();
    if (audioPlace != AudioPack::AudioPlace::None) AudioManager::PlayAtPosition(audioPlace, GetTransform().Position());
}

void FirearmSkin::DrawTrail(Vec3 start, Vec3 end) {
    if (!trail) return;
    const float distance = Length(start - end);
    // The trail's length in the world is its local y scale times its parents' scale, whatever they are.
    Vec3 scale = trail->LocalScale();
    // With a local y of 2 and a world y of 4 the parents scale by 2, so a shot 6 long gets a local
    // y of 3. The checks for zero avoid a division by zero.
    const float parentsScale = scale.y != 0 ? trail->WorldScale().y / scale.y : 1;
    scale.y = parentsScale != 0 ? distance / parentsScale : distance;
    trail->SetLocalScale(scale);
    for (const Ref<SpriteRenderer>& sprite : {trailSR1, trailSR2}) {
        if (!sprite) continue;
        SetAlpha(*sprite, alpha0);
        // The fade of an earlier shot may still be running and would keep lowering the restored
        // alpha, so it is stopped before the new one starts.
        KillTweens(*sprite);
        FadeOut(*sprite, trailLifetime);
    }
}

Vec3 FirearmSkin::GetShootPosition() const {
    return shootEffect ? shootEffect->GetTransform().Position() : GetTransform().Position();
}

Ref<Transform> FirearmSkin::GetAimTransform() const {
    return aimTransform ? aimTransform : Ref<Transform>(&GetTransform());
}

} // namespace topfloor
