#include "economy/outfits/SkinUtils.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace topfloor {

void SkinUtils::SetSkinMesh(const Ref<SkinnedMeshRenderer>& source, const Ref<SkinnedMeshRenderer>& target, bool) {
    // The renderer binds a new mesh's bones by name under its root bone, each to the pose that the meshes were made
    // in, so the mesh and its materials are all that travel.
    target->SetSharedMaterials(source->SharedMaterials());
    target->SetSharedMesh(source->SharedMesh());
}

} // namespace topfloor
