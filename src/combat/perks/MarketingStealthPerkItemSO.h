#pragma once

#include "engine/scene/Asset.h"

namespace topfloor {

class ParticleSystem;
class SceneObject;

/// A ready set of stealth looks for the developer panel to apply to the stealth perk: the hidden look, its puff, and
/// whether the look is worn on the body or stands in as a model.
class MarketingStealthPerkItemSO : public Asset {
public:
    static void Describe(Fields<MarketingStealthPerkItemSO>& fields);

    Ref<SceneObject> Template;
    Ref<ParticleSystem> EffectTemplate;
    bool IsCharacter = true;
};

} // namespace topfloor
