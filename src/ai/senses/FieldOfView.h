#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class MeshFilter;

/// The vision cone that an enemy shows on the floor: a fan of rays that stop at walls, with the edges between a near
/// and a far hit found by bisection. Each vertex carries its distance as a fraction of the reach in both texture
/// coordinates, so that the cone's material fades it with distance. It redraws every frame near the agent while it
/// moves, and ever more rarely farther off or standing still.
class FieldOfView : public Behaviour {
public:
    static void Describe(Fields<FieldOfView>& fields);

    /// What one ray of the fan found.
    struct ViewCastInfo {
        bool hit = false;
        Vec3 point{0};
        float dst = 0;
        float angle = 0;
        void Fill(bool newHit, Vec3 newPoint, float newDst, float newAngle) {
            hit = newHit;
            point = newPoint;
            dst = newDst;
            angle = newAngle;
        }
    };

    /// The last rays on either side of an edge; zero points where bisection never reached a side.
    struct EdgeInfo {
        EdgeInfo(Vec3 a, Vec3 b, float da, float db) : pointA(a), pointB(b), distA(da), distB(db) {}
        Vec3 pointA;
        Vec3 pointB;
        float distA;
        float distB;
    };

    static constexpr float sqrPlayerFarDistance = 625.0f;
    static constexpr float smallPosDiff = 0.001f;
    static constexpr float smallAngDiff = 0.01f;

    /// While set, every cone counts as near the agent, as during a boss's introduction.
    static inline bool ignorePlayerDistance = false;

    /// Gives the cone its reach and full width in degrees, makes its mesh and starts redrawing.
    void Init(float distance, float angle);
    bool Initted() const { return initted; }
    float ViewRadius() const { return viewRadius; }
    float ViewAngle() const { return viewAngle; }
    int StepCount() const { return stepCount; }
    /// The points of the last redraw.
    int PointCount() const { return pointCount; }

    void RedrawFieldOfView();
    void ViewCast(float globalAngle, ViewCastInfo& castInfo) const;
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;
    void DirFromAngle(float angleInDegrees, bool angleIsGlobal, Vec3& dir) const;
    bool IsFarFromPlayer(int farness) const;
    bool PositionChanged() const;

protected:
    void LateUpdate() override;

private:
    void InitArrays();
    void AddPoint(Vec3 point, float fraction);

    LayerMask obstacleMask;
    float meshResolution = 0.5f;
    int edgeResolveIterations = 4;
    /// How much of the cone's opacity is left at its full reach.
    float farOpacity = 0.15f;
    float edgeDstThreshold = 0.5f;
    Ref<MeshFilter> viewMeshFilter;

    float viewRadius = 0;
    float viewAngle = 0;
    Ref<Mesh> viewMesh;
    bool initted = false;
    int rndFrameShift = 0;

    int stepCount = 0;
    float stepAngleSize = 0;
    int pointCount = 0;
    std::vector<Vec3> viewPoints;
    std::vector<float> distancePercent;
    std::vector<Vec3> meshVertices;
    std::vector<Vec2> meshUVs;
    std::vector<int> meshTriangles;
    std::vector<Color> meshColors;

    Vec3 dirOld{0};
    Vec3 posOld{0};
};

} // namespace topfloor
