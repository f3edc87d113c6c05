#pragma once

#include "engine/render/Mesh.h"

namespace topfloor {

/// Gathers low-poly shapes into the lists of a mesh. Every face has corners of its own, so that it is lit flat.
class MeshBuilder {
public:
    /// Where the next shapes go, how they are turned and scaled, and their colour and bone.
    struct Placement {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Color color = colors::white;
        int bone = -1;
    };

    /// A box of `size` about its centre.
    void AddBox(const Placement& at, Vec3 size);
    /// A flat square of `size` on the x-z plane, facing up.
    void AddPlane(const Placement& at, Vec2 size);
    /// A polygon of any corners, wound clockwise from the front, lit flat.
    void AddFace(const Placement& at, std::initializer_list<Vec3> corners);

    int VertexCount() const { return static_cast<int>(positions.size()); }
    /// Fills `mesh`, replacing what it had.
    void Build(Mesh& mesh) const;
    Ref<Mesh> Build() const;

private:
    friend class ShapeBuilder;

    void AddTriangle(const Placement& at, Vec3 a, Vec3 b, Vec3 c);
    void AddQuad(const Placement& at, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    int AddVertex(const Placement& at, Vec3 position, Vec3 normal);

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> vertexColors;
    std::vector<Vec2> uvs;
    std::vector<glm::ivec4> bones;
    std::vector<int> triangles;
};

} // namespace topfloor
