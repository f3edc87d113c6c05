/*
 * Cuts the material lists of the body and its gun when death is reported, or when
 * SilhouetteDisable is called directly. Either renderer may be left unassigned.
 */
#include "combat/props/DisableSilhouetteOnDeath.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace topfloor {

namespace {

/// The body's own materials; the rest draw its silhouette.
constexpr std::size_t ownMaterials = 2;

// The smaller of the two counts keeps the range inside the list: four materials become two, while
// a single one stays as it is.
void KeepOwnMaterials(Renderer& renderer) {
    const std::vector<Ref<Material>>& all = renderer.SharedMaterials();
    renderer.SetMaterials({all.begin(), all.begin() + static_cast<long>(std::min(ownMaterials, all.size()))});
}

} // namespace

void DisableSilhouetteOnDeath::Describe(Fields<DisableSilhouetteOnDeath>& fields) {
    fields.Add("charRenderer", &DisableSilhouetteOnDeath::charRenderer);
    fields.Add("charGunRenderer", &DisableSilhouetteOnDeath::charGunRenderer);
}

void DisableSilhouetteOnDeath::SilhouetteDisable() {
    if (charRenderer) KeepOwnMaterials(*charRenderer);
    if (charGunRenderer) KeepOwnMaterials(*charGunRenderer);
}

} // namespace topfloor
