/*
 * Turns particle systems into queued meshes: Draw sorts the systems into batches by material and
 * layer, fills each batch's quads in world space, and copies them into meshes. Batches and meshes
 * outlive the call and are paired by index alone, so a mesh may serve another batch in the next
 * frame and is refilled whole each time. MaterialOf supplies the material half of the batch key.
 */
#include "engine/particles/ParticleDrawing.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace topfloor {

void ParticleDrawing::Draw(const std::vector<ParticleSystem*>& systems) {
    if (!Services::Find<Graphics>()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Transform& eye = camera->GetTransform();
    const Vec3 right = eye.TransformDirection(axis::right);
    const Vec3 up = eye.TransformDirection(axis::up);

    for (Batch& batch : batches) batch.quads.Clear();
    for (const ParticleSystem* system : systems) {
        // An empty system opens no batch, and a batch that nothing fills is erased below.
        if (system->ParticleCount() == 0) continue;
        const Ref<Material> material = MaterialOf(*system);
        const int layer = system->GetObject().Layer();
        // Batches keep the order in which their first system was enabled, so drawing is the same on every run.
        auto batch = std::find_if(batches.begin(), batches.end(),
                                  [&](const Batch& each) { return each.material == material && each.layer == layer; });
        if (batch == batches.end()) batch = batches.insert(batches.end(), Batch{material, layer, {}});
        batch->quads.Append(*system, eye.Position(), right, up);
    }
    // A look that no particle wears any more is let go, so its material can be freed.
    std::erase_if(batches, [](const Batch& batch) { return batch.quads.vertices.empty(); });

    while (meshes.size() < batches.size()) meshes.push_back(CreateAsset<Mesh>());
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const ParticleQuads& quads = batches[i].quads;
        Mesh& mesh = *meshes[i];
        mesh.Clear();
        mesh.SetVertices(quads.vertices);
        mesh.SetNormals(std::vector<Vec3>(quads.vertices.size(), eye.TransformDirection(axis::back)));
        mesh.SetUVs(quads.uvs);
        mesh.SetColors(quads.colors);
        mesh.SetTriangles(quads.triangles);
        // The vertices are in world space already, hence the identity matrix.
        Graphics::DrawMesh(mesh, *batches[i].material, Mat4(1), batches[i].layer);
    }
}

Ref<Material> ParticleDrawing::MaterialOf(const ParticleSystem& system) {
    if (system.material) return system.material;
    // Made once and kept, so systems without a material share one and can be batched together.
    if (!fallback) fallback = CreateAsset<Material>("Transparent");
    return fallback;
}

} // namespace topfloor
