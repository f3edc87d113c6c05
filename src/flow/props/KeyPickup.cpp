/*
 * Spins a key about the vertical axis in Update, drives its blink material in LateUpdate and hands
 * it over when a collider with a KeyOnCharacter enters its trigger. Other colliders are ignored.
 */
#include "flow/props/KeyPickup.h"

#include "combat/player/KeyOnCharacter.h"
#include "economy/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "flow/props/DoorScript.h"

namespace topfloor {

void KeyPickup::Describe(Fields<KeyPickup>& fields) {
    fields.Add("rotationSpeed", &KeyPickup::rotationSpeed);
    fields.Add("pickupAnim", &KeyPickup::pickupAnim);
    fields.Add("keyGlow", &KeyPickup::keyGlow);
    fields.Add("mr", &KeyPickup::mr);
}

void KeyPickup::Start() {
    // The spin continues from the yaw the key was placed with, so the first frame does not jump.
    ang = GetTransform().EulerAngles().y;
    if (keyGlow) keyGlow->Play();
}

void KeyPickup::Update() {
    ang += rotationSpeed * Time::Delta();
    const Vec3 angles = GetTransform().EulerAngles();
    // The yaw comes from the running total in ang; only pitch and roll are read back from the
    // transform.
    GetTransform().SetEulerAngles({angles.x, ang, angles.z});
}

void KeyPickup::LateUpdate() {
    if (!mr) return;
    const auto& materials = mr->GetMaterials();
    if (materials.size() < 2 || !materials[1]) return;
    const std::optional<float> phase = BlinkPhase(Time::SinceSceneLoad());
    materials[1]->SetVector("_Position", Vec4(GetTransform().Position(), 0));
    // Outside the blink step the shift rests at 0.
    materials[1]->SetFloat("_Shift", phase.value_or(0));
}

void KeyPickup::OnTriggerEnter(Collider& other) {
    const Ref<KeyOnCharacter> carrier = other.GetComponent<KeyOnCharacter>();
    if (!carrier) return;
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::Key_Pickup, GetTransform().Position());
    if (pickupAnim) {
        pickupAnim->Play();
        // Left behind where the key lay.
        Transform& effect = pickupAnim->GetTransform();
        // Read before detaching and written back after, so the effect has the same local scale
        // without a parent.
        const Vec3 scale = effect.LocalScale();
        effect.SetParent(nullptr);
        effect.SetLocalScale(scale);
    }
    if (keyGlow) keyGlow->GetObject().SetActive(false);
    // The handover comes last, once the pickup effect no longer hangs on the key's hierarchy.
    carrier->TakeKey(GetObject());
}

} // namespace topfloor
