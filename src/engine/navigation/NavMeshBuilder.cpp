/*
 * Gathers triangles in world space and bakes them into the mesh that agents walk on. The Add
 * methods all end in AddTriangles, which keeps three flat arrays in step: three floats a vertex,
 * three indices a triangle and one area a triangle. Bake turns them into a grid of cells with
 * Recast, then into regions, contours and polygons, packs those into a single Detour tile and
 * hands mesh and query to NavMesh. It leaves the gathered triangles alone, so it can run again
 * with other settings.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/NavMeshData.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

// Six is the most that a Detour polygon can hold.
constexpr int verticesPerPolygon = 6;
// A search that runs out of nodes ends at the best polygon reached so far, which gives a partial
// path.
constexpr int maxQueryNodes = 4096;
/// The library's area 0 means "not walkable", so area n of ours is n + 1 of its own.
constexpr int firstArea = 1;

// Turns a library's free function into a deleter type, so that Recast objects are released on each
// way out of Bake, exceptions included.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* object) const { Free(object); }
};

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freed<T, Free>>;

} // namespace

void NavMeshBuilder::AddTriangles(const std::vector<Vec3>& points, const std::vector<int>& indices, int area) {
    // Sixteen areas, because each one needs its own bit in a polygon's 16-bit flags.
    if (area < 0 || area > 15) throw std::invalid_argument("a navigation area lies from 0 to 15");
    if (indices.size() % 3 != 0) throw std::invalid_argument("triangles need three indices each");
    // Callers count indices from their own first point. With 8 vertices already stored, their
    // index 2 becomes 10.
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vec3& point : points) vertices.insert(vertices.end(), {point.x, point.y, point.z});
    for (const int index : indices) {
        if (index < 0 || index >= static_cast<int>(points.size())) throw std::out_of_range("a triangle index");
        triangles.push_back(base + index);
    }
    // One entry for each triangle; Bake takes its triangle count from this array.
    areas.insert(areas.end(), indices.size() / 3, static_cast<unsigned char>(area + firstArea));
}

void NavMeshBuilder::AddBox(Vec3 center, Vec3 size, Quat rotation, int area) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sides: 5 is binary 101, which gives +x, -y, +z.
        const Vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners.push_back(center + rotation * (sign * size * 0.5f));
    }
    // Each face as four corners; the winding is set below so that every face looks outwards.
    const int faces[6][4] = {{2, 3, 7, 6}, {0, 4, 5, 1}, {1, 5, 7, 3}, {0, 2, 6, 4}, {4, 6, 7, 5}, {0, 1, 3, 2}};
    std::vector<int> indices;
    for (const auto& face : faces) {
        Vec3 middle{};
        for (const int corner : face) middle += corners[corner] * 0.25f;
        const Vec3 outwards = middle - center;
        // Splits the face along the diagonal from its first corner to its third.
        for (const auto& [a, b, c] : {std::array{face[0], face[1], face[2]}, std::array{face[0], face[2], face[3]}}) {
            const Vec3 normal = Cross(corners[b] - corners[a], corners[c] - corners[a]);
            // Recast reads the slope from this same cross product, so a top face wound the other
            // way would not be walkable. For an unrotated box, corners 2, 3, 7 give a normal
            // pointing down, so they are stored as 2, 7, 3.
            if (Dot(normal, outwards) >= 0) {
                indices.insert(indices.end(), {a, b, c});
            } else {
                indices.insert(indices.end(), {a, c, b});
            }
        }
    }
    AddTriangles(corners, indices, area);
}

void NavMeshBuilder::AddStaticColliders(const Scene& scene, int area) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
        root->ForEachObject(Search::Active, [&](SceneObject& object) {
            for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
                // A body can move its collider away and a trigger blocks nothing, so neither
                // shapes the mesh. Unlike AddStaticMeshes, this does not ask IsStatic.
                if (!collider->IsRunning() || collider->IsTrigger() || collider->AttachedRigidbody()) continue;
                std::vector<Vec3> points;
                std::vector<int> indices;
                collider->AppendTriangles(points, indices);
                // No transform is applied from here on, so the collider's points have to be in
                // world space already.
                AddTriangles(points, indices, area);
            }
        });
    }
}

void NavMeshBuilder::AddStaticMeshes(const Scene& scene, int area) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
        root->ForEachObject(Search::Active, [&](SceneObject& object) {
            const Ref<MeshFilter> filter = object.GetComponent<MeshFilter>();
            if (!object.IsStatic() || !filter || !filter->SharedMesh() || !object.GetComponent<MeshRenderer>()) return;
            const Mesh& mesh = *filter->SharedMesh();
            const Transform& transform = object.GetTransform();
            std::vector<Vec3> points;
            for (const Vec3& vertex : mesh.Vertices()) points.push_back(transform.TransformPoint(vertex));
            // A mirroring scale turns the winding round, and with it which side of a floor faces up.
            const bool mirrored = glm::determinant(glm::mat3(transform.Matrix())) < 0;
            for (int submesh = 0; submesh < mesh.SubMeshCount(); ++submesh) {
                std::vector<int> indices = mesh.Triangles(submesh);
                // A scale of (-1, 1, 1) has a negative determinant and needs the swap; (-1, 1, -1)
                // amounts to a half turn, has a positive one and does not.
                for (std::size_t i = 0; mirrored && i + 2 < indices.size(); i += 3)
                    std::swap(indices[i + 1], indices[i + 2]);
                // Each submesh indexes the whole vertex list, so the full set of points goes along
                // with its triangles.
                AddTriangles(points, indices, area);
            }
        });
    }
}

bool NavMeshBuilder::Bake(const NavMeshBuildSettings& settings) const {
    NavMesh& navMesh = Use<NavMesh>();
    // The old mesh goes first, so a bake that returns false or throws leaves no mesh at all.
    navMesh.Clear();
    if (areas.empty()) return false;
    rcContext context(false);
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(areas.size());

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Sizes become whole cells, rounded to the cautious side: height and radius up, climb down.
    // With cells of 0.2, a radius of 0.5 takes 3 cells and a climb of 0.5 only 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = settings.minRegionArea;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = verticesPerPolygon;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        throw std::runtime_error("the navigation grid could not be made");
    }
    // The library marks what is flat enough; the areas that were asked for replace its own mark.
    std::vector<unsigned char> walkable(triangleCount, 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                            triangleCount, walkable.data());
    // The stored areas already include firstArea, so area 0 stays distinct from RC_NULL_AREA.
    for (int i = 0; i < triangleCount; ++i) walkable[i] = walkable[i] ? areas[i] : RC_NULL_AREA;
    rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), walkable.data(), triangleCount,
                         *solid, config.walkableClimb);
    // This filter makes low obstacles walkable when they can be stepped onto. The next two take
    // away ledges and places without headroom, so they have to come after it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Each stage reads what an earlier one made, and the chain stops at the first failure. Eroding
    // by the agent's radius comes before the regions, so that paths keep the agent's centre clear
    // of walls.
    const bool built =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
    if (!built) throw std::runtime_error("the navigation mesh could not be built");
    // Nothing walkable was left, for instance because every surface was too steep. That is an
    // answer, not an error.
    if (polygons->npolys == 0) return false;

    // A polygon's flag is the bit of its area, which is what an agent's area mask tests.
    std::vector<unsigned short> flags(polygons->npolys);
    // Area 3 is stored as 4 and gets the flag 1 << 3 = 8; area 15 gets 32768, the highest bit that
    // fits.
    for (int i = 0; i < polygons->npolys; ++i) {
        flags[i] =
            polygons->areas[i] == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1 << (polygons->areas[i] - firstArea));
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts of the same names in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize)) throw std::runtime_error("the navigation tile is too large");

    auto data = std::make_unique<NavMesh::Data>();
    data->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the tile once init succeeds; after a failure it still
    // has to be freed here.
    if (dtStatusFailed(data->mesh->init(tile, tileSize, DT_TILE_FREE_DATA))) {
        dtFree(tile);
        throw std::runtime_error("the navigation mesh could not be opened");
    }
    data->query.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh, which is why Data holds both.
    if (dtStatusFailed(data->query->init(data->mesh.get(), maxQueryNodes))) {
        throw std::runtime_error("the navigation queries could not be prepared");
    }
    // Agents subtract this height in Offset, so that objects stand on the floor and not one cell
    // above it.
    data->lift = config.ch;
    navMesh.SetData(std::move(data));
    return true;
}

} // namespace topfloor
