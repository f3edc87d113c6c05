/*
 * Holds a renderer's materials with a parallel list of marks for those it owns, and turns them
 * into draw items. The getters that hand out own materials go through MakeOwn, which copies a
 * shared one once and marks it. While enabled, the renderer stands as a raw pointer in the list
 * that Graphics keeps, and OnDisable takes it out again.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"

namespace topfloor {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("materials", &Renderer::materials);
    fields.Add("castShadows", &Renderer::castShadows);
    fields.Add("silhouette", &Renderer::silhouette);
    fields.Add("silhouetteColor", &Renderer::silhouetteColor);
    fields.Add("properties", &Renderer::properties);
}

Ref<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
    // Describe exposes `materials` without `own`, so the marks may be fewer than the materials;
    // resizing fills the gap with false, meaning shared.
    own.resize(materials.size());
    own.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> list) {
    materials = std::move(list);
    own.assign(materials.size(), false);
}

Ref<Material> Renderer::GetMaterial() {
    if (materials.empty()) return nullptr;
    MakeOwn(0);
    return materials.front();
}

const std::vector<Ref<Material>>& Renderer::GetMaterials() {
    for (std::size_t i = 0; i < materials.size(); ++i) MakeOwn(i);
    return materials;
}

void Renderer::SetMaterial(Ref<Material> material) {
    SetSharedMaterial(std::move(material));
    // The shared setter has just cleared this mark. Setting it afterwards keeps GetMaterial from
    // copying the material given here.
    own.front() = true;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> list) {
    materials = std::move(list);
    own.assign(materials.size(), true);
}

void Renderer::MakeOwn(std::size_t index) {
    own.resize(materials.size());
    // An empty place has nothing to copy and stays unmarked, so a material put there later can
    // still be copied.
    if (own[index] || !materials[index].IsSet()) return;
    materials[index] = CopyAsset(*materials[index]);
    own[index] = true;
}

void Renderer::OnEnable() {
    Use<Graphics>().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Use<Graphics>().renderers, this);
}

void Renderer::CollectMesh(const Mesh& mesh, const Mat4& world, const std::vector<Mat4>* bones,
                           std::vector<DrawItem>& items) const {
    if (mesh.Vertices().empty()) return;
    const Bounds bounds = mesh.Bounds().Transformed(world);
    // The plainer stand-in is only drawn: culling goes by the full mesh's box.
    const Mesh* plainer = QualitySettings::PlainerMeshes() ? mesh.Plainer() : nullptr;
    const Mesh& drawn = plainer ? *plainer : mesh;
    const int last = drawn.SubMeshCount() - 1;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const Material* material = materials[i].Get();
        // An empty place leaves its submesh undrawn without shifting the submeshes of the places
        // after it.
        if (!material) continue;
        // Two submeshes and three materials give submeshes 0, 1 and 1. The clamp also holds when
        // the plainer mesh has fewer submeshes than the full one. The item points at this
        // renderer's property block, so it must not outlive the renderer.
        items.push_back({.mesh = &drawn,
                         .submesh = std::min(static_cast<int>(i), last),
                         .material = material,
                         .block = properties.IsEmpty() ? nullptr : &properties,
                         .world = world,
                         .bounds = bounds,
                         .layer = GetObject().Layer(),
                         .castShadows = castShadows,
                         .isStatic = GetObject().IsStatic(),
                         .silhouette = silhouette,
                         .silhouetteColor = silhouetteColor,
                         .bones = bones,
                         .owner = this});
    }
}

} // namespace topfloor
