/*
 * Names the fields of a stealth look, so that assets can fill them in; it adds no behaviour of its
 * own.
 */
#include "combat/perks/MarketingStealthPerkItemSO.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

void MarketingStealthPerkItemSO::Describe(Fields<MarketingStealthPerkItemSO>& fields) {
    fields.Add("Template", &MarketingStealthPerkItemSO::Template);
    fields.Add("EffectTemplate", &MarketingStealthPerkItemSO::EffectTemplate);
    fields.Add("IsCharacter", &MarketingStealthPerkItemSO::IsCharacter);
}

} // namespace topfloor
