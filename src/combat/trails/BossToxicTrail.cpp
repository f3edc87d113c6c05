#include "combat/trails/BossToxicTrail.h"

#include "ai/shooting/SprayShootModFSM.h"
#include "combat/modifiers/ToxicZone.h"
#include "engine/scene/Objects.h"

namespace topfloor {

void BossToxicTrail::Describe(Fields<BossToxicTrail>& fields) {
    fields.Inherit<UnitTrail>();
    fields.Require("toxicSpotTemplate", &BossToxicTrail::toxicSpotTemplate);
    fields.Require("toxicShootMod", &BossToxicTrail::toxicShootMod);
}

void BossToxicTrail::Spawn(Vec3 position, Vec3 way) {
    const Ref<ToxicZone> spot = Instantiate(toxicSpotTemplate, {.position = position, .rotation = Quat(1, 0, 0, 0)});
    if (Length(way) > 0) spot->GetTransform().SetForward(way);
    // Every puddle and the spray share the one poison, so standing in either keeps the same stacks full.
    spot->SetAppliedModifier(toxicShootMod->SprayModifier());
}

} // namespace topfloor
