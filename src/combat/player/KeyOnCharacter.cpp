#include "combat/player/KeyOnCharacter.h"

#include "debugdraw/DDraw.h"
#include "engine/physics/Collider.h"
#include "flow/props/DoorScript.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

/// The way to a door is tested from about the height of the agent's knees.
constexpr Vec3 rayLift{0, 0.5f, 0};

} // namespace

void KeyOnCharacter::Describe(Fields<KeyOnCharacter>& fields) {
    fields.Add("wallsMask", &KeyOnCharacter::wallsMask);
    fields.Add("locPos", &KeyOnCharacter::locPos);
    fields.Add("locAng", &KeyOnCharacter::locAng);
    fields.Add("locScale", &KeyOnCharacter::locScale);
    fields.Add("hasKey", &KeyOnCharacter::hasKey);
}

void KeyOnCharacter::Start() {
    doors = Helper::Find<DoorScript>();
}

void KeyOnCharacter::TakeKey(const Ref<SceneObject>& keyObject) {
    hasKey = true;
    key = keyObject;
    if (!key) return;
    if (const Ref<Collider> collider = key->GetComponent<Collider>()) collider->SetEnabled(false);
    Transform& carried = key->GetTransform();
    carried.SetParent(&GetTransform(), Keep::Local);
    carried.SetLocalPosition(locPos);
    carried.SetLocalEulerAngles(locAng);
    carried.SetLocalScale(locScale);
}

void KeyOnCharacter::Update() {
    if (!hasKey) return;
    const Vec3 from = GetTransform().Position();
    for (const Ref<DoorScript>& door : doors) {
        if (!door) continue;
        const Vec3 offset = door->GetTransform().Position() - from;
        const float distance = Length(offset);
        if (distance >= door->OpenDistance() || door->Opened()) continue;
        RaycastHit hit;
        if (DDraw::Raycast(from + rayLift, Normalized(offset), hit, distance,
                           static_cast<std::int32_t>(wallsMask.bits))) {
            continue;
        }
        door->Open();
        // A key with an object is used up, though the doors after this one are still tried in this frame; a silent
        // key opens every door that it reaches.
        if (key) {
            key->SetActive(false);
            hasKey = false;
        }
    }
}

} // namespace topfloor
