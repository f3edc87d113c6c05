#pragma once

#include "engine/core/Ref.h"

namespace topfloor {

class SkinnedMeshRenderer;

/// Putting one person's look on another's skeleton.
struct SkinUtils {
    /// Gives `target` the mesh and the material of `source`, bound by bone name to the skeleton under the target's
    /// root bone; a bone of the mesh that the skeleton lacks stays unbound. The material is copied either way:
    /// callers that pass false rely on it too.
    static void SetSkinMesh(const Ref<SkinnedMeshRenderer>& source, const Ref<SkinnedMeshRenderer>& target,
                            bool setMaterial);
};

} // namespace topfloor
