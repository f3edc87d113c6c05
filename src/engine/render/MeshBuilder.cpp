#include "engine/render/MeshBuilder.h"

namespace topfloor {

int MeshBuilder::AddVertex(const Placement& at, Vec3 position, Vec3 normal) {
    positions.push_back(at.position + at.rotation * position);
    normals.push_back(Normalized(at.rotation * normal));
    vertexColors.push_back(at.color);
    uvs.emplace_back(position.x, position.z);
    bones.emplace_back(std::max(at.bone, 0), 0, 0, 0);
    return VertexCount() - 1;
}

void MeshBuilder::AddTriangle(const Placement& at, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    if (normal == Vec3{}) return;
    for (Vec3 corner : {a, b, c}) triangles.push_back(AddVertex(at, corner, normal));
}

void MeshBuilder::AddQuad(const Placement& at, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddFace(at, {a, b, c, d});
}

void MeshBuilder::AddFace(const Placement& at, std::initializer_list<Vec3> corners) {
    if (corners.size() < 3) return;
    const Vec3* list = corners.begin();
    Vec3 normal{};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) normal += Cross(list[i] - list[0], list[i + 1] - list[0]);
    normal = Normalized(normal);
    if (normal == Vec3{}) return;
    const int first = VertexCount();
    for (Vec3 corner : corners) AddVertex(at, corner, normal);
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        triangles.insert(triangles.end(), {first, first + i, first + i + 1});
    }
}

void MeshBuilder::AddBox(const Placement& at, Vec3 size) {
    const Vec3 h = size * 0.5f;
    // Each face clockwise as seen from outside.
    AddQuad(at, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z});     // top
    AddQuad(at, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}); // bottom
    AddQuad(at, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}); // back (-z)
    AddQuad(at, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z});     // front (+z)
    AddQuad(at, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}); // left (-x)
    AddQuad(at, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z});     // right (+x)
}

void MeshBuilder::AddPlane(const Placement& at, Vec2 size) {
    const Vec2 h = size * 0.5f;
    AddQuad(at, {-h.x, 0, -h.y}, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y});
}

void MeshBuilder::Build(Mesh& mesh) const {
    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetColors(vertexColors);
    mesh.SetUVs(uvs);
    mesh.SetTriangles(triangles);
}

Ref<Mesh> MeshBuilder::Build() const {
    Ref<Mesh> mesh = CreateAsset<Mesh>();
    Build(*mesh);
    return mesh;
}

} // namespace topfloor
