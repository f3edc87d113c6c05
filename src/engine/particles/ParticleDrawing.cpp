#include "engine/particles/ParticleDrawing.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace topfloor {

void ParticleDrawing::Draw(ParticleSystem& system) {
    if (!Services::Find<Graphics>()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Transform& eye = camera->GetTransform();
    quads.Build(system, eye.Position(), eye.TransformDirection(axis::right), eye.TransformDirection(axis::up));
    if (!system.mesh) system.mesh = CreateAsset<Mesh>();
    Mesh& mesh = *system.mesh;
    mesh.Clear();
    mesh.SetVertices(quads.vertices);
    mesh.SetNormals(std::vector<Vec3>(quads.vertices.size(), eye.TransformDirection(axis::back)));
    mesh.SetUVs(quads.uvs);
    mesh.SetColors(quads.colors);
    mesh.SetTriangles(quads.triangles);
    const Ref<Material> material = system.material ? system.material : DefaultMaterial();
    Graphics::DrawMesh(mesh, *material, Mat4(1), system.GetObject().Layer());
}

Ref<Material> ParticleDrawing::DefaultMaterial() {
    if (!fallback) fallback = CreateAsset<Material>("Transparent");
    return fallback;
}

} // namespace topfloor
