#pragma once

#include <map>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace topfloor {

/// Draws a mesh whose corners move with the bones of a skeleton. The mesh names its bones, and the renderer finds
/// transforms of those names under its root bone, so one skeleton can wear any mesh made for it.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    const Ref<Mesh>& SharedMesh() const { return mesh; }
    /// Takes another mesh and binds its bones by name.
    void SetSharedMesh(Ref<Mesh> newMesh);
    /// Where the search for bones begins; empty means this object's parent.
    const Ref<Transform>& RootBone() const { return rootBone; }
    /// The bones in the mesh's order; an empty one was not found.
    const std::vector<Ref<Transform>>& Bones() const { return bones; }

    Bounds WorldBounds() const override;
    void Collect(std::vector<DrawItem>& items) const override;

private:
    void Awake() override;
    void Bind();

    Ref<Mesh> mesh;
    Ref<Transform> rootBone;
    std::vector<Ref<Transform>> bones;
    /// From the mesh's space to each bone's, as the skeleton stood when the bone was first bound.
    std::vector<Mat4> bindPoses;
    /// Remembered by name, so that a mesh taken later binds to the pose that the meshes were made in.
    std::map<std::string, Mat4, std::less<>> restPoses;
    mutable std::vector<Mat4> skin;
};

} // namespace topfloor
