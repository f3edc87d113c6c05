#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace topfloor {

/// The solid shapes that models are made of. Each fills a box of the given size about its centre; round ones run
/// along their y axis.
enum class Shape { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Wedge };

/// Where the next shape goes, how it is turned, its colour and the bone that it moves with.
struct ShapePlacement {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Color color = colors::white;
    int bone = -1;
};

/// Details of the round shapes.
struct ShapeDetail {
    /// Sides round the y axis.
    int segments = 12;
    /// The bevel of a rounded box, as a length.
    float bevel = 0.05f;
    /// The top's width as a fraction of the bottom's, for cylinders; 0 makes a cone.
    float taper = 1;
};

/// Gathers low-poly shapes into the lists of a mesh. Every face has corners of its own, so that it is lit flat.
class MeshBuilder {
public:
    using Placement = ShapePlacement;
    using Detail = ShapeDetail;

    void AddShape(Shape shape, const Placement& at, Vec3 size, const Detail& detail = {});
    void AddBox(const Placement& at, Vec3 size) { AddShape(Shape::Box, at, size); }
    /// A flat rectangle of `size` on the x-z plane, facing up.
    void AddPlane(const Placement& at, Vec2 size);
    /// A flat polygon, its corners clockwise seen from the front.
    void AddFace(const Placement& at, const std::vector<Vec3>& corners);

    int VertexCount() const { return static_cast<int>(positions.size()); }
    /// Fills `mesh`, replacing what it had. Bones are given to the mesh only when some shape named one.
    void Build(Mesh& mesh) const;
    Ref<Mesh> Build() const;
    /// Fills `mesh` for casting shadows alone: positions and bones, with the corners that share both made one.
    void BuildCaster(Mesh& mesh) const;

private:
    using Polygon = std::vector<Vec3>;

    /// Adds the faces of a convex solid round the origin, each turned to face outwards.
    void AddSolid(const Placement& at, std::vector<Polygon> faces);
    int AddVertex(const Placement& at, Vec3 position, Vec3 normal);

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> vertexColors;
    std::vector<Vec2> uvs;
    std::vector<glm::ivec4> bones;
    std::vector<int> triangles;
    bool skinned = false;
};

} // namespace topfloor
