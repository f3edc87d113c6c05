/*
 * Builds the mesh of a vision cone by casting rays across its width and joining the points they
 * reach into triangles. Init has to run first: it creates the mesh and sizes the arrays that later
 * redraws reuse, and LateUpdate does nothing until then. LateUpdate decides from distance and
 * movement whether this frame redraws. RedrawFieldOfView then casts the rays, has FindEdge refine
 * the places where neighbouring rays disagree, and turns the collected world points into local
 * vertices.
 */
#include "ai/senses/FieldOfView.h"

#include <algorithm>
#include <cmath>

#include "combat/player/Character.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void FieldOfView::Describe(Fields<FieldOfView>& fields) {
    fields.Add("obstacleMask", &FieldOfView::obstacleMask);
    fields.Add("meshResolution", &FieldOfView::meshResolution);
    fields.Add("edgeResolveIterations", &FieldOfView::edgeResolveIterations);
    fields.Add("edgeDstThreshold", &FieldOfView::edgeDstThreshold);
    fields.Add("farOpacity", &FieldOfView::farOpacity);
    fields.Add("viewMeshFilter", &FieldOfView::viewMeshFilter);
}

void FieldOfView::Init(float distance, float angle) {
    viewRadius = distance;
    viewAngle = angle;
    viewMesh = CreateAsset<Mesh>();
    viewMesh->SetName("View Mesh");
    if (viewMeshFilter) viewMeshFilter->SetSharedMesh(viewMesh);
    initted = true;
    // A shift of its own for each cone spreads the occasional redraws over different frames,
    // instead of all cones redrawing together.
    rndFrameShift = Random::Range(0, 10000);
    InitArrays();
}

void FieldOfView::InitArrays() {
    // Halves round to even; a cone too narrow for one step still gets one, so that it has a triangle to show.
    stepCount = std::max(1, static_cast<int>(std::lrint(viewAngle * meshResolution)));
    // Dividing by the rounded count makes the steps fill the angle exactly: 45 degrees at
    // resolution 0.5 give 22 steps of about 2.05 degrees.
    stepAngleSize = viewAngle / static_cast<float>(stepCount);
    // Each step can add its ray's point and two edge points. For 22 steps that is 66 points, 67
    // vertices with the tip of the cone, and 195 indices, enough for the 65 triangles between 66
    // points.
    const auto capacity = static_cast<std::size_t>(3 * stepCount);
    viewPoints.assign(capacity, Vec3(0));
    distancePercent.assign(capacity, 0);
    meshVertices.assign(capacity + 1, Vec3(0));
    meshUVs.assign(capacity + 1, Vec2(0));
    meshColors.assign(capacity + 1, Color(1, 1, 1, 1));
    meshTriangles.assign(static_cast<std::size_t>(9 * stepCount - 3), 0);
}

bool FieldOfView::IsFarFromPlayer(int farness) const {
    if (ignorePlayerDistance || !GameConnector::instance) return false;
    const Ref<Character>& player = GameConnector::Player();
    if (!player) return false;
    const Vec3 offset = player->GetTransform().Position() - GetTransform().Position();
    // Both sides are squared distances, so farness does not scale the distance evenly: 1 means
    // beyond 25 units, 3 beyond about 43 and 4 beyond 50.
    return glm::dot(offset, offset) > static_cast<float>(farness) * sqrPlayerFarDistance;
}

bool FieldOfView::PositionChanged() const {
    // The old values come from the previous frame, not from the last redraw, so movement is judged
    // per frame.
    if (Length(GetTransform().Position() - posOld) > smallPosDiff) return true;
    const Transform* parent = GetTransform().Parent().Get();
    const Vec3 forward = parent ? parent->Forward() : GetTransform().Forward();
    return Angle(forward, dirOld) > smallAngDiff;
}

void FieldOfView::LateUpdate() {
    if (!initted) return;
    const int key = Time::Frame() + rndFrameShift;
    bool redraw = false;
    // The tests go from the farthest band inward, because a cone beyond 50 units would also pass
    // the nearer ones. A cone that stands still shares the slowest rate, one frame in 11, however
    // near the player is, so it still picks up changes around it.
    if (IsFarFromPlayer(4) || !PositionChanged()) {
        redraw = key % 11 == 0;
    } else if (IsFarFromPlayer(3)) {
        redraw = key % 5 == 0;
    } else if (IsFarFromPlayer(1)) {
        redraw = key % 3 == 0;
    } else {
        redraw = true;
    }
    if (redraw) RedrawFieldOfView();
    const Transform* parent = GetTransform().Parent().Get();
    dirOld = parent ? parent->Forward() : GetTransform().Forward();
    posOld = GetTransform().Position();
}

void FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal, Vec3& dir) const {
    if (!angleIsGlobal) angleInDegrees += GetTransform().EulerAngles().y;
    const float radians = glm::radians(angleInDegrees);
    // Angle 0 points along +Z and 90 along +X, matching a yaw about the vertical axis.
    dir = Vec3(std::sin(radians), 0, std::cos(radians));
}

void FieldOfView::ViewCast(float globalAngle, ViewCastInfo& castInfo) const {
    Vec3 dir;
    DirFromAngle(globalAngle, true, dir);
    const Vec3 origin = GetTransform().Position();
    RaycastHit hit;
    if (Physics::Raycast(origin, dir, hit, viewRadius, obstacleMask)) {
        castInfo.Fill(true, hit.point, hit.distance, globalAngle);
    } else {
        // A miss reports the full reach as its distance, so its fraction becomes 1 and two misses
        // side by side never differ in distance.
        castInfo.Fill(false, origin + dir * viewRadius, viewRadius, globalAngle);
    }
}

FieldOfView::EdgeInfo FieldOfView::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    EdgeInfo edge(Vec3(0), Vec3(0), 0, 0);
    ViewCastInfo cast;
    // Each pass halves the gap and moves the side that the middle ray resembles, so 4 passes
    // narrow a step of 2.05 degrees to about 0.13. If all the middle rays resemble the near side,
    // pointB stays zero, and the caller takes a zero point as not found.
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2;
        ViewCast(angle, cast);
        if (cast.hit == minViewCast.hit && std::fabs(minViewCast.dst - cast.dst) <= edgeDstThreshold) {
            minAngle = angle;
            edge.pointA = cast.point;
            edge.distA = cast.dst;
        } else {
            maxAngle = angle;
            edge.pointB = cast.point;
            edge.distB = cast.dst;
        }
    }
    return edge;
}

void FieldOfView::AddPoint(Vec3 point, float fraction) {
    // A sweep whose every ray meets a new edge could ask for more than the arrays hold: the rest of it is dropped.
    if (pointCount >= static_cast<int>(viewPoints.size())) return;
    viewPoints[static_cast<std::size_t>(pointCount)] = point;
    distancePercent[static_cast<std::size_t>(pointCount)] = fraction;
    ++pointCount;
}

void FieldOfView::RedrawFieldOfView() {
    pointCount = 0;
    const float yaw = GetTransform().EulerAngles().y;
    ViewCastInfo previous;
    ViewCastInfo cast;
    for (int i = 0; i <= stepCount; ++i) {
        const float angle = yaw - viewAngle / 2 + stepAngleSize * static_cast<float>(i);
        ViewCast(angle, cast);
        if (i > 0) {
            const bool edgeDstThresholdExceeded = std::fabs(previous.dst - cast.dst) > edgeDstThreshold;
            // A hit beside a miss is an edge at any distance. Two hits need a gap above the
            // threshold: with 0.5, distances 3.0 and 3.4 count as one surface, while 3.0 and 3.6
            // are refined.
            if (previous.hit != cast.hit || (previous.hit && cast.hit && edgeDstThresholdExceeded)) {
                const EdgeInfo edge = FindEdge(previous, cast);
                // The edge points go in before the current ray's own point, A before B, which
                // keeps the list in order of angle. The triangles join neighbours in the list and
                // would cross each other otherwise.
                if (edge.pointA != Vec3(0)) AddPoint(edge.pointA, edge.distA / viewRadius);
                if (edge.pointB != Vec3(0)) AddPoint(edge.pointB, edge.distB / viewRadius);
            }
        }
        AddPoint(cast.point, cast.dst / viewRadius);
        previous = cast;
    }

    const Transform& own = GetTransform();
    const int count = pointCount;
    meshVertices[0] = Vec3(0);
    meshUVs[0] = Vec2(0);
    // The index array keeps its full size, and triangles left at 0, 0, 0 have no area and draw
    // nothing.
    std::ranges::fill(meshTriangles, 0);
    for (int k = 0; k < count - 1; ++k) {
        const auto at = static_cast<std::size_t>(k);
        meshVertices[at + 1] = own.InverseTransformPoint(viewPoints[at]);
        // At half the reach both coordinates are 0.5, and with farOpacity 0.15 the alpha below is
        // 0.575.
        meshUVs[at + 1] = Vec2(distancePercent[at]);
        // The fraction also fades the cone through the vertex colours, for materials without a texture.
        meshColors[at + 1] = Color(1, 1, 1, Lerp(1.0f, farOpacity, distancePercent[at]));
        if (k < count - 2) {
            meshTriangles[at * 3] = 0;
            meshTriangles[at * 3 + 1] = k + 1;
            meshTriangles[at * 3 + 2] = k + 2;
        }
    }
    // Clears what an earlier redraw with more points left in the tail of the arrays.
    for (std::size_t i = static_cast<std::size_t>(count) + 1; i < meshVertices.size(); ++i) {
        meshVertices[i] = Vec3(0);
        meshUVs[i] = Vec2(0);
        meshColors[i] = Color(1, 1, 1, 1);
    }
    viewMesh->SetVertices(meshVertices);
    viewMesh->SetUVs(meshUVs);
    viewMesh->SetColors(meshColors);
    viewMesh->SetTriangles(meshTriangles);
}

} // namespace topfloor
