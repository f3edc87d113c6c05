#include "economy/outfits/SkinUtils.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace topfloor {

void SkinUtils::SetSkinMesh(const Ref<SkinnedMeshRenderer>& source, const Ref<SkinnedMeshRenderer>& target, bool) {
    // The renderer binds a new mesh's bones by name under its root bone, each to the pose that the meshes were made
    // in, so the mesh and its main material are all that travel. Only the first slot changes: overlays that the
    // body carries after it (the agent's tint) stay.
    target->SetSharedMaterial(source->SharedMaterial());
    target->SetSharedMesh(source->SharedMesh());
}

} // namespace topfloor
