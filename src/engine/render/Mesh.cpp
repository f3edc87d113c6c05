#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/GpuLayout.h"
#include "engine/render/Model.h"

namespace topfloor {

Ref<Mesh> Mesh::FromContent(const Node& node, Reader& reader) {
    Ref<Model> model;
    ReadValue(node, reader, model);
    return model ? model->GetMesh() : nullptr;
}

// The names stay 0 until the first upload, so a mesh that was never drawn makes no GL call here.
Mesh::~Mesh() {
    if (array) glDeleteVertexArrays(1, &array);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
}

void Mesh::Defer(std::function<void(Mesh&)> newRecipe) {
    // Clear also drops the recipe, so the new one has to be stored after it.
    Clear();
    recipe = std::move(newRecipe);
}

// If the recipe were still in place, its first SetVertices would come back here through Ready and
// never end.
void Mesh::Make() const {
    // Taken first, so that the recipe's own calls find the mesh ready.
    const std::function<void(Mesh&)> making = std::exchange(recipe, nullptr);
    making(const_cast<Mesh&>(*this));
}

void Mesh::Clear() {
    recipe = nullptr;
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    boneIndices.clear();
    boneWeights.clear();
    boneNames.clear();
    // One empty submesh remains, so index 0 is valid even in an empty mesh.
    submeshes.assign(1, {});
    bounds = {};
    MarkChanged();
}

bool Mesh::FollowsOneBoneEach() const {
    Ready();
    // The answer is kept for each version. Ready comes first because a recipe raises the version;
    // the starting value, all bits set, does not match a new mesh's 0.
    if (oneBoneVersion != version) {
        oneBoneVersion = version;
        oneBoneEach = !boneWeights.empty() &&
                      std::ranges::all_of(boneWeights, [](const Vec4& weights) { return weights == Vec4(1, 0, 0, 0); });
    }
    return oneBoneEach;
}

void Mesh::CopyFrom(const Mesh& other) {
    other.Ready();
    recipe = nullptr;
    vertices = other.vertices;
    normals = other.normals;
    uvs = other.uvs;
    colors = other.colors;
    boneIndices = other.boneIndices;
    boneWeights = other.boneWeights;
    boneNames = other.boneNames;
    submeshes = other.submeshes;
    bounds = other.bounds;
    MarkChanged();
}

void Mesh::SetVertices(std::vector<Vec3> positions) {
    Ready();
    vertices = std::move(positions);
    const std::size_t count = vertices.size();
    if (normals.size() != count) normals.clear();
    if (uvs.size() != count) uvs.clear();
    if (colors.size() != count) colors.clear();
    if (boneIndices.size() != count) boneIndices.clear(), boneWeights.clear();
    // Triangles that point past the new end would read garbage.
    for (auto& triangles : submeshes) {
        // One bad index empties the whole submesh: going from 8 vertices to 4 clears any submesh
        // that uses index 4 or above.
        if (std::ranges::any_of(triangles, [&](int index) { return index >= static_cast<int>(count); }))
            triangles.clear();
    }
    bounds = {};
    for (Vec3 vertex : vertices) bounds.Encapsulate(vertex);
    MarkChanged();
}

void Mesh::SetNormals(std::vector<Vec3> list) {
    Ready();
    // A list of the wrong length is dropped, not cut, so a list is either empty or has one entry
    // for each vertex. Upload relies on that.
    normals = list.size() == vertices.size() ? std::move(list) : std::vector<Vec3>{};
    MarkChanged();
}

void Mesh::SetUVs(std::vector<Vec2> list) {
    Ready();
    uvs = list.size() == vertices.size() ? std::move(list) : std::vector<Vec2>{};
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color> list) {
    Ready();
    colors = list.size() == vertices.size() ? std::move(list) : std::vector<Color>{};
    MarkChanged();
}

void Mesh::SetBoneWeights(std::vector<glm::ivec4> indices, std::vector<Vec4> weights) {
    Ready();
    // Both lists are kept or both dropped, so Upload can test the indices alone before it reads
    // the weights.
    const bool fits = indices.size() == vertices.size() && weights.size() == vertices.size();
    boneIndices = fits ? std::move(indices) : std::vector<glm::ivec4>{};
    boneWeights = fits ? std::move(weights) : std::vector<Vec4>{};
    MarkChanged();
}

void Mesh::SetTriangles(std::vector<int> indices, int submesh) {
    Ready();
    if (submesh < 0) throw std::out_of_range("a submesh index is never negative");
    if (indices.size() % 3 != 0) throw std::invalid_argument("triangles come three indices at a time");
    // All checks come before the first change, so a throw leaves the triangles as they were.
    for (int index : indices) {
        if (index < 0 || index >= static_cast<int>(vertices.size()))
            throw std::out_of_range(
                fmt::format("the triangle index {} is outside the {} vertices", index, vertices.size()));
    }
    // Submeshes skipped over are left empty: setting submesh 3 on a mesh that has one adds empty 1
    // and 2.
    if (submesh >= SubMeshCount()) submeshes.resize(submesh + 1);
    submeshes[submesh] = std::move(indices);
    MarkChanged();
}

const std::vector<int>& Mesh::Triangles(int submesh) const {
    return Ready().submeshes.at(submesh);
}

void Mesh::SetSubMeshCount(int count) {
    Ready();
    submeshes.resize(std::max(count, 1));
    MarkChanged();
}

int Mesh::TriangleCount() const {
    Ready();
    std::size_t indices = 0;
    for (const auto& triangles : submeshes) indices += triangles.size();
    return static_cast<int>(indices / 3);
}

// The start is in bytes and follows the order in which Upload joins the submeshes. With 6 and 9
// indices, submesh 1 gives {24, 9}; one past the end gives a count of 0.
std::pair<std::size_t, int> Mesh::Range(int submesh) const {
    Ready();
    std::size_t start = 0;
    for (int i = 0; i < submesh && i < SubMeshCount(); ++i) start += submeshes[i].size();
    const int count = submesh < SubMeshCount() ? static_cast<int>(submeshes[submesh].size()) : 0;
    return {start * sizeof(std::uint32_t), count};
}

void Mesh::Bind() const {
    Ready();
    if (stale) Upload();
    glBindVertexArray(array);
}

void Mesh::Upload() const {
    stale = false;
    if (!array) {
        glGenVertexArrays(1, &array);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
    }
    const bool skinned = !boneIndices.empty();
    std::vector<GpuVertex> packed(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        GpuVertex& out = packed[i];
        out.position = vertices[i];
        out.normal = normals.empty() ? axis::up : normals[i];
        out.uv = uvs.empty() ? Vec2{} : uvs[i];
        out.color = PackColor(colors.empty() ? colors::white : colors[i]);
        if (skinned) {
            // A bone index must fit in one byte, so it is clamped to 0 to 255 before the
            // narrowing; otherwise 256 would wrap round to 0.
            out.bones = glm::u8vec4(glm::clamp(boneIndices[i], 0, 255));
            out.weights = boneWeights[i];
        }
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(TriangleCount()) * 3);
    for (const auto& triangles : submeshes) indices.insert(indices.end(), triangles.begin(), triangles.end());

    // Bound before the buffers, because the vertex array records the index buffer and the
    // attribute layout set while it is bound.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(GpuVertex)), packed.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    DescribeVertexLayout();
    // Unbound so that a later index buffer binding elsewhere does not change this mesh's array.
    glBindVertexArray(0);
}

} // namespace topfloor
