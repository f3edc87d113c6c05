#pragma once

#include <vector>

#include "combat/props/DamageReaction.h"

namespace topfloor {

/// Switches off what a living body shows, such as its vision cone or its marker, when it dies.
class DisableObjectsOnDeath : public DamageReaction {
public:
    static void Describe(Fields<DisableObjectsOnDeath>& fields);

private:
    void OnDeath() override;

    std::vector<Ref<SceneObject>> disabledObjects;
};

} // namespace topfloor
