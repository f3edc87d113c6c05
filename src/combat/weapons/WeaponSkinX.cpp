/*
 * Places a weapon's model on the body, shows or hides it, tosses it away and animates its size.
 * Awake finds the renderer that Hide switches, so Hide only logs until then. SetToRoot and
 * GrowScale both work from the authored localScale.
 */
#include "combat/weapons/WeaponSkinX.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/DLog.h"

namespace topfloor {

namespace {

/// How hard a thrown-out weapon is tossed along its direction, and upwards.
constexpr float throwOutPush = 6;
constexpr float throwOutLift = 0.7f;

} // namespace

void WeaponSkinX::Describe(Fields<WeaponSkinX>& fields) {
    fields.Add("twoHanded", &WeaponSkinX::twoHanded);
    fields.Add("bodyPart", &WeaponSkinX::bodyPart);
    fields.Add("localPos", &WeaponSkinX::localPos);
    fields.Add("localAng", &WeaponSkinX::localAng);
    fields.Add("localScale", &WeaponSkinX::localScale);
    fields.Add("attackShakeType", &WeaponSkinX::attackShakeType);
    fields.Add("shadowImmitters", &WeaponSkinX::shadowImmitters);
}

void WeaponSkinX::Awake() {
    _renderer = GetComponent<MeshRenderer>();
}

void WeaponSkinX::DisableShadows() {
    for (const Ref<Renderer>& renderer : shadowImmitters) {
        if (renderer) renderer->SetShadowCasting(false);
    }
}

void WeaponSkinX::Hide(bool hide) {
    // Only a renderer on the view's own object counts; a model made of child objects alone ends up
    // here.
    if (!_renderer) {
        DLog::Log("There is no renderer at the root of the weapon " + Name(), DLog::Level::Normal, this);
        return;
    }
    _renderer->SetEnabled(!hide);
}

void WeaponSkinX::SetToRoot(const Ref<Transform>& root) {
    Transform& transform = GetTransform();
    // The parent comes first, because the position, scale and angles below are relative to it.
    transform.SetParent(root);
    transform.SetLocalPosition(localPos);
    transform.SetLocalScale(localScale);
    transform.SetLocalEulerAngles(localAng);
}

void WeaponSkinX::ThrowOutWeapon(Vec3 dir) {
    if (Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        // A kinematic body does not respond to forces, so it is released before the push. A unit
        // direction along the ground gives an impulse of 6 forwards and 0.7 upwards.
        body->SetKinematic(false);
        body->AddForce(dir * throwOutPush + Vec3(0, 1, 0) * throwOutLift, ForceMode::Impulse);
    }
    if (Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(true);
    GetTransform().SetParent(nullptr);
}

void WeaponSkinX::GrowScale(float scaleDelay, float scaleTime) {
    Transform& transform = GetTransform();
    // A growth still running would keep writing the scale, so it is stopped before the new one
    // starts.
    KillTweens(transform);
    transform.SetLocalScale(Vec3(0));
    // The goal is the authored scale and not the current one, so a growth cut short by another
    // still ends at full size.
    transform.TweenScale(localScale, scaleTime).SetDelay(scaleDelay).SetEase(Ease::OutElastic);
}

} // namespace topfloor
