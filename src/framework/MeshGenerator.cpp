/*
 * Collects vertices and indices in buffers and hands them to the object's mesh in one go.
 * GenerateMesh sizes the buffers and resets the counters, lets ConstructMesh add its shapes, then
 * trims the buffers and uploads them. The shape methods all write through AddVertex and
 * AddIndices, which move the shared counters on.
 */
#include "framework/MeshGenerator.h"

#include <algorithm>

namespace topfloor {

namespace {

constexpr int indicesPerVertex = 6;

} // namespace

void MeshGenerator::Describe(Fields<MeshGenerator>& fields) {
    fields.Add("maxVertices", &MeshGenerator::maxVertices);
}

void MeshGenerator::Awake() {
    _meshFilter = GetComponent<MeshFilter>();
    // Without a filter _mesh stays unset, and GenerateMesh then only fills the buffers.
    if (_meshFilter) _mesh = _meshFilter->GetMesh();
}

void MeshGenerator::GenerateMesh(bool uv) {
    const int capacity = std::max(maxVertices, 0);
    verts.assign(capacity, Vec3{});
    indices.assign(static_cast<std::size_t>(capacity) * indicesPerVertex, 0);
    uvs.assign(uv ? capacity : 0, Vec2{});
    withUVs = uv;
    vertsN = 0;
    indicesN = 0;

    ConstructMesh();

    // The buffers were filled to capacity with zeros, so the unused tail has to go before the
    // upload.
    verts.resize(vertsN);
    indices.resize(indicesN);
    uvs.resize(uv ? vertsN : 0);
    if (!_mesh) return;
    _mesh->Clear();
    _mesh->SetVertices(verts);
    _mesh->SetTriangles(indices);
    _mesh->SetUVs(uvs);
}

void MeshGenerator::AddVertex(Vec3 position, Vec2 uv) {
    if (vertsN >= static_cast<int>(verts.size())) {
        // The floor of 16 matters when maxVertices is 0, since doubling an empty buffer would
        // leave it empty.
        const std::size_t grown = std::max<std::size_t>(verts.size() * 2, 16);
        verts.resize(grown);
        if (withUVs) uvs.resize(grown);
    }
    verts[vertsN] = position;
    if (withUVs) uvs[vertsN] = uv;
    ++vertsN;
}

void MeshGenerator::AddIndices(std::initializer_list<int> corners) {
    if (indicesN + corners.size() > indices.size())
        indices.resize(std::max(indices.size() * 2, indicesN + corners.size()));
    for (int corner : corners) indices[indicesN++] = corner;
}

void MeshGenerator::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    AddTriangle(a, b, c, {}, {}, {});
}

void MeshGenerator::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
    // Taken before the vertices are added, because AddVertex moves vertsN on.
    const int n = vertsN;
    AddVertex(a, uvA);
    AddVertex(b, uvB);
    AddVertex(c, uvC);
    AddIndices({n, n + 1, n + 2});
}

void MeshGenerator::AddTriangleFan(Vec3 vert) {
    AddTriangleFan(vert, {});
}

void MeshGenerator::AddTriangleFan(Vec3 vert, Vec2 uv) {
    const int n = vertsN;
    AddVertex(vert, uv);
    // The hub and the first rim point only store vertices; the third call has n = 2 and makes the
    // triangle 0, 1, 2.
    if (n > 1) AddIndices({0, n - 1, n});
}

void MeshGenerator::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddQuad(a, b, c, d, {}, {}, {}, {});
}

void MeshGenerator::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD) {
    const int n = vertsN;
    AddVertex(a, uvA);
    AddVertex(b, uvB);
    AddVertex(c, uvC);
    AddVertex(d, uvD);
    AddIndices({n, n + 1, n + 2, n, n + 2, n + 3});
}

void MeshGenerator::AddQuadStrip(Vec3 a, Vec3 b) {
    AddQuadStrip(a, b, {}, {});
}

void MeshGenerator::AddQuadStrip(Vec3 a, Vec3 b, Vec2 uvA, Vec2 uvB) {
    const int n = vertsN;
    AddVertex(a, uvA);
    AddVertex(b, uvB);
    if (n > 1) AddIndices({n - 2, n - 1, n, n - 2, n, n + 1});
}

} // namespace topfloor
