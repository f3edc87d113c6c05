/*
 * Swaps the look of one renderer, at wake-up or on request; both overloads end in
 * SkinUtils::SetSkinMesh. The renderer itself stays, so GetCurrentSkin returns the same object
 * before and after.
 */
#include "economy/outfits/SkinTransferer.h"

#include "economy/outfits/SkinObject.h"
#include "economy/outfits/SkinUtils.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace topfloor {

void SkinTransferer::Describe(Fields<SkinTransferer>& fields) {
    fields.Require("currentMeshRenderer", &SkinTransferer::currentMeshRenderer);
    fields.Add("newSkinOnWake", &SkinTransferer::newSkinOnWake);
}

void SkinTransferer::Awake() {
    // Without a configured skin the person keeps the authored look.
    if (newSkinOnWake.IsSet()) ApplySkin(newSkinOnWake);
}

void SkinTransferer::ApplySkin(const Ref<SkinObject>& skin) {
    ApplySkin(skin->GetComponentInChildren<SkinnedMeshRenderer>(Search::All));
}

void SkinTransferer::ApplySkin(const Ref<SkinnedMeshRenderer>& skinnedMeshRenderer) {
    SkinUtils::SetSkinMesh(skinnedMeshRenderer, currentMeshRenderer, false);
}

} // namespace topfloor
