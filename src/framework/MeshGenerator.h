#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Builds its object's own mesh in code, from triangles, fans, quads and strips. Indices count over the whole mesh,
/// and a fan's hub is always its first vertex.
class MeshGenerator : public Behaviour {
public:
    static void Describe(Fields<MeshGenerator>& fields);

    /// Builds the shape and hands it to the mesh; `uv` asks for texture coordinates.
    void GenerateMesh(bool uv);

    /// Room for this many vertices in the next generation; the shape builders set it. A shape that needs more still
    /// fits: the buffers grow.
    int maxVertices = 500;

    const std::vector<Vec3>& Vertices() const { return verts; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Vec2>& UVs() const { return uvs; }

protected:
    /// Adds the shape through the primitives below.
    virtual void ConstructMesh() = 0;

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uvA, Vec2 uvB, Vec2 uvC);
    void AddTriangleFan(Vec3 vert);
    void AddTriangleFan(Vec3 vert, Vec2 uv);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD);
    void AddQuadStrip(Vec3 a, Vec3 b);
    void AddQuadStrip(Vec3 a, Vec3 b, Vec2 uvA, Vec2 uvB);

    void Awake() override;

private:
    void AddVertex(Vec3 position, Vec2 uv = {});
    void AddIndices(std::initializer_list<int> corners);

    Ref<MeshFilter> _meshFilter;
    Ref<Mesh> _mesh;
    std::vector<Vec3> verts;
    std::vector<int> indices;
    std::vector<Vec2> uvs;
    int vertsN = 0;
    int indicesN = 0;
    bool withUVs = false;
};

} // namespace topfloor
