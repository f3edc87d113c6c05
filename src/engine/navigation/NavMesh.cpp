/*
 * Answers queries about the walkable surface and steps the agents registered on it. Both queries
 * snap the asked points onto polygons through Detour and report failure in their result when no
 * mesh is loaded or nothing lies near. A change of mesh passes through Clear, which detaches the
 * registered agents, so that they place themselves again before they next use a polygon.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"

namespace topfloor {
namespace {

constexpr int maxPathPolygons = 256;
constexpr int maxCorners = 64;

} // namespace

float NavMeshPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

NavMesh::NavMesh() = default;
// Defined here, where Data is a complete type, as unique_ptr needs in order to delete it.
NavMesh::~NavMesh() = default;

void NavMesh::Clear() {
    data.reset();
    for (NavMeshAgent* agent : agents) agent->LoseMesh();
}

void NavMesh::SetData(std::unique_ptr<Data> baked) {
    Clear();
    data = std::move(baked);
}

NavMeshHit NavMesh::SamplePosition(Vec3 point, float maxDistance, int areaMask) const {
    NavMeshHit result{point, 0, false};
    if (!data || maxDistance <= 0) return result;
    const dtQueryFilter filter = FilterFor(areaMask);
    const Vec3 extents(maxDistance);
    dtPolyRef polygon = 0;
    Vec3 nearest{};
    if (dtStatusFailed(data->query->findNearestPoly(Raw(point), Raw(extents), &filter, &polygon, Raw(nearest))) ||
        !polygon) {
        return result;
    }
    // The search covers a box; only what lies within the sphere counts.
    const float distance = Distance(point, nearest);
    // With a maxDistance of 2, a point 1.5 away along each axis is inside the box but about 2.6
    // away, so it is no hit.
    if (distance > maxDistance) return result;
    return {nearest, distance, true};
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const {
    path.corners.clear();
    path.status = PathStatus::Invalid;
    if (!data) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    const Vec3 extents(placingHeight);
    dtPolyRef start = 0;
    dtPolyRef end = 0;
    Vec3 startPoint{};
    Vec3 endPoint{};
    data->query->findNearestPoly(Raw(from), Raw(extents), &filter, &start, Raw(startPoint));
    data->query->findNearestPoly(Raw(to), Raw(extents), &filter, &end, Raw(endPoint));
    if (!start || !end) return false;

    dtPolyRef polygons[maxPathPolygons];
    int count = 0;
    const dtStatus status =
        data->query->findPath(start, end, Raw(startPoint), Raw(endPoint), &filter, polygons, &count, maxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    // The search stopped short of the goal's polygon, so the end is pulled to the point of the
    // last polygon that is nearest the goal.
    if (polygons[count - 1] != end)
        data->query->closestPointOnPoly(polygons[count - 1], Raw(to), Raw(endPoint), nullptr);

    float corners[maxCorners * 3];
    int cornerCount = 0;
    data->query->findStraightPath(Raw(startPoint), Raw(endPoint), polygons, count, corners, nullptr, nullptr,
                                  &cornerCount, maxCorners);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    const bool partial = polygons[count - 1] != end || dtStatusDetail(status, DT_PARTIAL_RESULT);
    path.status = partial ? PathStatus::Partial : PathStatus::Complete;
    return true;
}

void NavMesh::Step(Phase phase) {
    if (phase != Phase::Navigation) return;
    const float delta = Time::Delta();
    const std::vector<NavMeshAgent*> snapshot = agents;
    // Walking a copy keeps the iteration valid if an agent's step changes the list. The lookup
    // skips an agent that has left since the copy was made, before its pointer is used.
    for (NavMeshAgent* agent : snapshot) {
        if (std::find(agents.begin(), agents.end(), agent) != agents.end())
            Guarded(agent, [&] { agent->Advance(delta); });
    }
}

} // namespace topfloor
