/*
 * Tracks whether the player is inside the trigger and, once its timer is used up, applies its
 * modifier to the player's list each frame. Start sets the zone to be destroyed after its
 * lifetime, whether or not anyone stepped in.
 */
#include "combat/modifiers/ToxicZone.h"

#include "combat/modifiers/CharacterModifiersModule.h"
#include "combat/player/Character.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void ToxicZone::Describe(Fields<ToxicZone>& fields) {
    fields.Add("lifetime", &ToxicZone::lifetime);
    fields.Add("timer", &ToxicZone::timer);
}

void ToxicZone::Start() {
    Destroy(Ref<SceneObject>(&GetObject()), lifetime);
}

bool ToxicZone::IsAgent(const Collider& other) const {
    return GameConnector::instance && GameConnector::Player() &&
           &other.GetObject() == &GameConnector::Player()->GetObject();
}

void ToxicZone::OnTriggerEnter(Collider& other) {
    if (IsAgent(other)) playerInside = true;
}

void ToxicZone::OnTriggerExit(Collider& other) {
    if (IsAgent(other)) playerInside = false;
}

void ToxicZone::Update() {
    if (!playerInside) return;
    // Runs down only while the agent is inside and is not refilled on leaving, so a return picks
    // up where it stopped.
    timer -= Time::Delta();
    if (timer > 0) return;
    const Ref<CharacterModifiersModule>& modifiers = GameConnector::PlayerModifiers();
    if (modifiers && appliedModifier) modifiers->Apply(appliedModifier);
}

} // namespace topfloor
