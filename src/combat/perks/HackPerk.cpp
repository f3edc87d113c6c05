/*
 * Removes the key pickups found at level start and sets the agent's key flag directly, so that no
 * pickup is needed to hold the key.
 */
#include "combat/perks/HackPerk.h"

#include "combat/player/KeyOnCharacter.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"
#include "flow/props/KeyPickup.h"

namespace topfloor {

void HackPerk::Describe(Fields<HackPerk>& fields) {
    fields.Inherit<PlayerItem>();
}

void HackPerk::Start() {
    for (const Ref<KeyPickup>& pickup : FindComponents<KeyPickup>()) Destroy(Ref<SceneObject>(&pickup->GetObject()));
    if (!GameConnector::instance) return;
    // The flag is written straight to the component, without going through a pickup.
    if (const Ref<KeyOnCharacter>& key = GameConnector::PlayerKeyOnChar()) key->hasKey = true;
}

} // namespace topfloor
