#pragma once

#include <vector>

#include "engine/math/Quaternion.h"

namespace topfloor {

class Scene;

/// The size of the walkers that a mesh is baked for, and how finely.
struct NavMeshBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    /// The highest step that a walker takes.
    float agentClimb = 0.4f;
    /// The steepest slope that counts as floor, in degrees.
    float agentSlope = 45;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    /// Walkable islands smaller than this, in square cells, are dropped.
    int minRegionArea = 8;
};

/// Collects the level's solid surfaces and bakes the walkable mesh from them into the NavMesh service.
class NavMeshBuilder {
public:
    /// Triangles in the world, each facing the side from which it is seen clockwise. An area from 0 to 15 lets
    /// walkers be kept off parts of the mesh by their area mask.
    void AddTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices, int area = 0);
    /// A solid box: its top is floor, its sides are walls.
    void AddBox(Vec3 center, Vec3 size, Quat rotation = {}, int area = 0);
    /// The solid colliders of the scene's active objects that no rigid body moves.
    void AddStaticColliders(const Scene& scene, int area = 0);
    /// The meshes drawn on the scene's active objects that content has marked static.
    void AddStaticMeshes(const Scene& scene, int area = 0);
    int TriangleCount() const { return static_cast<int>(areas.size()); }

    /// Bakes and installs the mesh. Answers false, and leaves no mesh, when nothing walkable came of it.
    bool Bake(const NavMeshBuildSettings& settings = {}) const;

private:
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};

} // namespace topfloor
