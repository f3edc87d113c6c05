/*
 * Merges the meshes of static objects into a few larger ones in world space. A first walk over the
 * active objects sorts the usable renderers into batches by key and only notes their meshes. Each
 * batch is then ordered by height, written into one mesh and hung on a new child of the root.
 * Flags on the renderers mark both the originals that joined and the merged results, so a second
 * call passes over them.
 */
#include "engine/render/StaticBatching.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

/// The side of the square cells that batches are cut into, in metres.
constexpr float cellSize = 8;

// What renderers must have in common to share a batch. Materials compare by address and in order,
// because a submesh's place in its mesh picks its material: the same two materials in swapped
// order make two batches.
struct Key {
    std::vector<const Material*> materials;
    int layer;
    bool castShadows;
    glm::ivec2 cell;

    auto Tie() const { return std::tie(materials, layer, castShadows, cell.x, cell.y); }
    bool operator<(const Key& other) const { return Tie() < other.Tie(); }
};

/// A static mesh waiting to join its batch.
struct Part {
    const Mesh* mesh;
    Mat4 world;
    float top;
};

// Gathers the merged mesh. The four vertex lists grow together, so that one index fits them all.
struct Batch {
    std::vector<Ref<Material>> materials;
    std::vector<Part> parts;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::vector<int>> submeshes;

    void Add(const Mesh& mesh, const Mat4& world) {
        const int first = static_cast<int>(positions.size());
        // The inverse transpose keeps normals square to their surface under uneven scale. With x
        // scaled by 2, the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the
        // slope (1, -1, 0), which becomes (2, -1, 0).
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(world)));
        const std::size_t count = mesh.Vertices().size();
        for (std::size_t i = 0; i < count; ++i) {
            positions.push_back(Vec3(world * Vec4(mesh.Vertices()[i], 1)));
            // A mesh without normals, texture coordinates or colours gets defaults here, since
            // leaving them out would shift the entries of every mesh added after it.
            normals.push_back(Normalized(turn * (mesh.Normals().empty() ? axis::up : mesh.Normals()[i])));
            uvs.push_back(mesh.UVs().empty() ? Vec2{} : mesh.UVs()[i]);
            colors.push_back(mesh.Colors().empty() ? colors::white : mesh.Colors()[i]);
        }
        submeshes.resize(std::max(submeshes.size(), static_cast<std::size_t>(mesh.SubMeshCount())));
        for (int s = 0; s < mesh.SubMeshCount(); ++s) {
            // Indices count from the mesh's own first vertex, so they move up by what is already
            // there: index 2 of a mesh added after 24 vertices becomes 26.
            for (int index : mesh.Triangles(s)) submeshes[s].push_back(first + index);
        }
    }
};

} // namespace

int StaticBatching::Combine(SceneObject& root) {
    std::map<Key, Batch> batches;
    std::vector<MeshRenderer*> joined;
    root.ForEachObject(Search::Active, [&](SceneObject& object) {
        if (!object.IsStatic()) return;
        for (const Ref<MeshRenderer>& renderer : object.GetComponents<MeshRenderer>()) {
            const Ref<MeshFilter> filter = object.GetComponent<MeshFilter>();
            if (!renderer->IsEnabled() || renderer->joined || renderer->merged || !filter || !filter->SharedMesh())
                continue;
            const Mesh& mesh = *filter->SharedMesh();
            // Skinned meshes are left out because their corners follow bones and cannot be fixed
            // in world space.
            if (!mesh.BoneIndices().empty() || mesh.Vertices().empty()) continue;
            const Mat4& world = object.GetTransform().Matrix();
            const Bounds bounds = mesh.Bounds().Transformed(world);
            const Vec3 centre = bounds.Center();
            Key key{{},
                    object.Layer(),
                    renderer->CastsShadows(),
                    glm::ivec2(glm::floor(Vec2(centre.x, centre.z) / cellSize))};
            for (const Ref<Material>& material : renderer->SharedMaterials()) key.materials.push_back(material.Get());
            Batch& batch = batches[key];
            if (batch.materials.empty()) batch.materials = renderer->SharedMaterials();
            batch.parts.push_back({&mesh, world, bounds.max.y});
            joined.push_back(renderer.Get());
        }
    });
    // New children are added only now that the walk over the objects has ended.
    for (auto& [key, batch] : batches) {
        // The highest come first, so that the floor under desks and walls fails the depth test before it is shaded.
        std::ranges::stable_sort(batch.parts, std::ranges::greater{}, &Part::top);
        // Triangles are written in the order that parts are added, so this has to follow the sort.
        for (const Part& part : batch.parts) batch.Add(*part.mesh, part.world);
        SceneObject& holder = root.AddChild("Static Batch");
        holder.SetLayer(key.layer);
        holder.SetStatic(true);
        Transform& transform = holder.GetTransform();
        // The merged corners are in world space.
        transform.SetPose({}, {});
        const Vec3 scale = root.GetTransform().WorldScale();
        // Cancels the root's scale, which the child inherits: under a root scaled by 2 the child
        // takes 0.5. The lower limit avoids a division by zero on a flattened axis.
        transform.SetLocalScale(Vec3(1) / glm::max(glm::abs(scale), Vec3(tinyLength)));
        Ref<Mesh> mesh = CreateAsset<Mesh>();
        mesh->SetName("Static Batch");
        mesh->SetVertices(std::move(batch.positions));
        mesh->SetNormals(std::move(batch.normals));
        mesh->SetUVs(std::move(batch.uvs));
        mesh->SetColors(std::move(batch.colors));
        for (std::size_t s = 0; s < batch.submeshes.size(); ++s)
            mesh->SetTriangles(std::move(batch.submeshes[s]), static_cast<int>(s));
        holder.AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        Ref<MeshRenderer> renderer = holder.AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials(batch.materials);
        renderer->SetShadowCasting(key.castShadows);
        renderer->merged = true;
    }
    // Every renderer in a batch is marked, even one that is alone in it, since the merged mesh now
    // draws in its place.
    for (MeshRenderer* renderer : joined) renderer->joined = true;
    return static_cast<int>(joined.size());
}

} // namespace topfloor
