#pragma once

#include "combat/props/DamageReaction.h"

namespace topfloor {

class MeshRenderer;
class SkinnedMeshRenderer;

/// A dead body no longer shows through walls: its renderers keep only their first two materials, the silhouette being
/// drawn by the third and later ones.
class DisableSilhouetteOnDeath : public DamageReaction {
public:
    static void Describe(Fields<DisableSilhouetteOnDeath>& fields);

    void SilhouetteDisable();

private:
    void OnDeath() override { SilhouetteDisable(); }

    Ref<SkinnedMeshRenderer> charRenderer;
    Ref<MeshRenderer> charGunRenderer;
};

} // namespace topfloor
