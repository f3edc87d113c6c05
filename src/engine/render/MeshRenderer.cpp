/*
 * Holds an object's mesh and passes it, with the object's matrix, to the list of things to draw.
 * The renderer looks up the filter on each call, so it uses whichever mesh is set by then.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Transform.h"

namespace topfloor {

void MeshFilter::Describe(Fields<MeshFilter>& fields) {
    fields.Add("mesh", &MeshFilter::mesh);
}

void MeshFilter::SetSharedMesh(Ref<Mesh> newMesh) {
    mesh = std::move(newMesh);
    // The given mesh may be shared, so the next GetMesh must copy it before handing it out for
    // changes.
    own = false;
}

Ref<Mesh> MeshFilter::GetMesh() {
    if (own && mesh.IsSet()) return mesh;
    Ref<Mesh> copy = CreateAsset<Mesh>();
    if (mesh.IsSet()) {
        copy->CopyFrom(*mesh);
        copy->SetName(mesh->Name());
    }
    mesh = copy;
    own = true;
    return mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) return {};
    return filter->SharedMesh()->Bounds().Transformed(GetTransform().Matrix());
}

void MeshRenderer::Collect(std::vector<DrawItem>& items) const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter || joined) return;
    if (const Mesh* mesh = filter->SharedMesh().Get()) CollectMesh(*mesh, GetTransform().Matrix(), nullptr, items);
}

} // namespace topfloor
