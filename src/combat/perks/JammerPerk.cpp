/*
 * At level start puts the jamming behaviour on the agent, or finds the one already there, and
 * hands it the reach; the work of each frame is done by that behaviour.
 */
#include "combat/perks/JammerPerk.h"

#include "combat/perks/JammerPerkBehaviour.h"
#include "combat/player/Character.h"
#include "flow/levels/GameConnector.h"
#include "framework/FrameworkExtensions.h"

namespace topfloor {

void JammerPerk::Describe(Fields<JammerPerk>& fields) {
    fields.Inherit<PlayerItem>();
    fields.Add("detectRadius", &JammerPerk::detectRadius);
}

void JammerPerk::Start() {
    if (!GameConnector::instance || !GameConnector::Player()) return;
    const Ref<JammerPerkBehaviour> jammer =
        FrameworkExtensions::AddOrGetComponent<JammerPerkBehaviour>(GameConnector::Player()->GetObject());
    // Until this call the reach is zero, and no device can be nearer than that.
    jammer->SetupRadius(detectRadius);
}

} // namespace topfloor
