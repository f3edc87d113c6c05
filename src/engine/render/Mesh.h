#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Asset.h"

namespace topfloor {

/// Triangles with their corners' positions, normals, texture coordinates and colours, in one or more submeshes. Each
/// submesh is drawn with the renderer's material of the same index. It goes to the GPU when it is first drawn after a
/// change. A mesh may be given as a recipe, which makes its corners only when something first asks for them.
class Mesh : public Asset {
public:
    /// In content, a mesh is named by its model: `desk` is the recipe content/models/desk.yaml.
    static Ref<Mesh> FromContent(const Node& node, Reader& reader);

    Mesh() = default;
    ~Mesh() override;

    /// Drops every corner and triangle, and makes this the mesh that `recipe` fills when it is first read or changed.
    void Defer(std::function<void(Mesh&)> recipe);
    /// Drops every corner and triangle.
    void Clear();
    /// Takes the corners and triangles of another mesh.
    void CopyFrom(const Mesh& other);

    const std::vector<Vec3>& Vertices() const { return Ready().vertices; }
    const std::vector<Vec3>& Normals() const { return Ready().normals; }
    const std::vector<Vec2>& UVs() const { return Ready().uvs; }
    const std::vector<Color>& Colors() const { return Ready().colors; }
    /// Up to four bones for each corner, and their weights, for skinning.
    const std::vector<glm::ivec4>& BoneIndices() const { return Ready().boneIndices; }
    const std::vector<Vec4>& BoneWeights() const { return Ready().boneWeights; }
    /// Whether the mesh is skinned and every corner follows one bone with its whole weight, as rigid parts do.
    bool FollowsOneBoneEach() const;

    /// The other lists are dropped when their length no longer matches.
    void SetVertices(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> list);
    /// An empty list takes the coordinates away.
    void SetUVs(std::vector<Vec2> list);
    void SetColors(std::vector<Color> list);
    void SetBoneWeights(std::vector<glm::ivec4> indices, std::vector<Vec4> weights);
    /// The names of the bones that the indices stand for, by which a skinned renderer finds them in a skeleton.
    const std::vector<std::string>& BoneNames() const { return Ready().boneNames; }
    void SetBoneNames(std::vector<std::string> names) { Ready().boneNames = std::move(names); }
    /// Corners three by three, wound clockwise seen from the front. Throws when an index is out of range.
    void SetTriangles(std::vector<int> indices, int submesh = 0);
    const std::vector<int>& Triangles(int submesh = 0) const;
    int SubMeshCount() const { return static_cast<int>(Ready().submeshes.size()); }
    void SetSubMeshCount(int count);
    int TriangleCount() const;

    /// The box round the vertices, in the mesh's own space.
    const topfloor::Bounds& Bounds() const { return Ready().bounds; }

    /// A plainer mesh of the same figure, with fewer corners, that the lowest quality draws in this one's place; null
    /// when there is none or this mesh has changed since it was given one.
    const Mesh* Plainer() const { return Ready().plainer.Get(); }
    /// Gives this mesh, as it is now, a plainer stand-in for drawing at the lowest quality.
    void SetPlainer(Ref<Mesh> mesh) { Ready().plainer = std::move(mesh); }
    /// A plainer mesh on the same bones that casts this one's shadow in its place, as long as this one is not changed;
    /// without one, the mesh casts its own.
    void SetShadowCaster(Ref<Mesh> plainer) { Ready().caster = std::move(plainer); }
    /// The mesh drawn into the shadow map for this one.
    const Mesh& ShadowCaster() const {
        const Mesh& self = Ready();
        return self.caster ? *self.caster : self;
    }

    /// A count that goes up with every change, so that a drawing kept from before can tell whether it still holds.
    std::uint64_t Version() const { return Ready().version; }

    /// Binds the mesh for drawing, uploading it if it changed. Needs the Window's context.
    void Bind() const;
    /// Where in the index buffer a submesh starts, and how many indices it has.
    std::pair<std::size_t, int> Range(int submesh) const;

private:
    /// This mesh, made from its recipe first if it has one waiting.
    const Mesh& Ready() const {
        if (recipe) Make();
        return *this;
    }
    Mesh& Ready() {
        if (recipe) Make();
        return *this;
    }
    void Make() const;
    void Upload() const;
    void MarkChanged() {
        stale = true;
        ++version;
        caster = nullptr;
        plainer = nullptr;
    }

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<glm::ivec4> boneIndices;
    std::vector<Vec4> boneWeights;
    std::vector<std::string> boneNames;
    std::vector<std::vector<int>> submeshes{{}};
    topfloor::Bounds bounds;
    std::uint64_t version = 0;
    Ref<Mesh> caster;
    Ref<Mesh> plainer;

    mutable std::function<void(Mesh&)> recipe;
    /// The version for which `oneBoneEach` was worked out, and the answer.
    mutable std::uint64_t oneBoneVersion = ~std::uint64_t{0};
    mutable bool oneBoneEach = false;
    mutable unsigned array = 0;
    mutable unsigned vertexBuffer = 0;
    mutable unsigned indexBuffer = 0;
    mutable bool stale = true;
};

} // namespace topfloor
