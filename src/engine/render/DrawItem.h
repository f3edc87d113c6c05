#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace topfloor {

class Material;
class Mesh;
class ShaderProperties;

/// One submesh to draw with one material this frame. Its pointers are good until the frame ends.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    /// Laid over the material; may be null.
    const ShaderProperties* block = nullptr;
    Mat4 world{1};
    /// In world space, for culling.
    Bounds bounds;
    int layer = 0;
    bool castShadows = true;
    /// On an object that promised not to move, so that its shadow can be kept from frame to frame.
    bool isStatic = false;
    /// Shows as a flat colour where something nearer hides it.
    bool silhouette = false;
    Color silhouetteColor;
    /// The skinning matrices of a skinned mesh, or null.
    const std::vector<Mat4>* bones = nullptr;
    /// What draws it from frame to frame, such as its renderer, by which a draw is known again in the next frame;
    /// null for one that is drawn once.
    const void* owner = nullptr;
};

} // namespace topfloor
