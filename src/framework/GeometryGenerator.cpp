/*
 * Builds flat shapes from rim points at z 0, and keeps a progress ring's mesh in step with its
 * value. Circles are a triangle fan round the centre, rings a row of quads, and each shape sets
 * maxVertices before it adds anything. ProgressBarMesh checks its value in LateUpdate and asks for
 * a new mesh when it has moved far enough.
 */
#include "framework/GeometryGenerator.h"

#include <cmath>

#include "framework/Helper.h"

namespace topfloor {

namespace {

Vec3 P(float angle, float radius) {
    const Vec2 point = Helper::AngleVec(angle, radius);
    return {point.x, point.y, 0};
}

/// A change of progress smaller than this is not worth a new mesh.
constexpr float progressStep = 0.005f;
constexpr int progressSides = 64;

} // namespace

void GeometryGenerator::GenerateCircle(float R, int sidesN) {
    GenerateCircleSector(R, 0, 360, sidesN);
}

void GeometryGenerator::GenerateCircleSector(float R, float angStart, float angEnd, int sidesN) {
    maxVertices = 3 * sidesN + 1;
    AddTriangleFan(Vec3{});
    for (int i = 0; i < sidesN; ++i) {
        // Dividing by sidesN - 1 puts points on both ends: 5 sides over 0 to 360 give 0, 90, 180,
        // 270 and 360.
        AddTriangleFan(P(Lerp(angStart, angEnd, static_cast<float>(i) / static_cast<float>(sidesN - 1)), R));
    }
}

void GeometryGenerator::GenerateRing(float R0, float R1, int sidesN) {
    maxVertices = 4 * sidesN + 1;
    if (sidesN < 1) return;
    const auto angle = [&](int k) { return static_cast<float>(k) / static_cast<float>(sidesN - 1) * 360; };
    for (int k = 0; k < sidesN; ++k) {
        // k - 1 starts at -1: with 5 sides the first quad spans -90 to 0, the place of the last.
        AddQuad(P(angle(k - 1), R0), P(angle(k - 1), R1), P(angle(k), R1), P(angle(k), R0));
    }
}

void GeometryGenerator::GenerateRingSector(float R0, float R1, float angStart, float angEnd, int sidesN) {
    RingSector(R0, R1, angStart, angEnd, sidesN, false);
}

void GeometryGenerator::GenerateRingSectorUV(float R0, float R1, float angStart, float angEnd, int sidesN) {
    RingSector(R0, R1, angStart, angEnd, sidesN, true);
}

void GeometryGenerator::RingSector(float R0, float R1, float angStart, float angEnd, int sidesN, bool uv) {
    maxVertices = 4 * sidesN + 1;
    if (sidesN < 1) return;
    const auto angle = [&](int k) {
        // Lerp holds k = -1 at angStart, so the first quad has no width instead of reaching
        // outside the sector.
        return Lerp(angStart, angEnd, static_cast<float>(k) / static_cast<float>(sidesN - 1));
    };
    const Vec2 centre{0.5f, 0.5f};
    const auto rim = [&](float a) { return centre + Helper::AngleVec(a, 0.5f); };
    for (int k = 0; k < sidesN; ++k) {
        const float p = angle(k - 1);
        const float q = angle(k);
        if (uv) {
            AddQuad(P(p, R0), P(p, R1), P(q, R1), P(q, R0), centre, rim(p), rim(q), centre);
        } else {
            AddQuad(P(p, R0), P(p, R1), P(q, R1), P(q, R0));
        }
    }
}

void ProgressBarMesh::Describe(Fields<ProgressBarMesh>& fields) {
    fields.Inherit<MeshGenerator>();
    fields.Add("R0", &ProgressBarMesh::R0);
    fields.Add("R1", &ProgressBarMesh::R1);
    fields.Add("value", &ProgressBarMesh::value);
}

void ProgressBarMesh::ConstructMesh() {
    // A value of 0.25 spans -90 to 0.
    GenerateRingSectorUV(R0, R1, value.Value() * -360, 0, progressSides);
}

void ProgressBarMesh::LateUpdate() {
    const float progress = value.Value();
    // Measured from the last rebuild, so slow changes add up: steps of 0.002 rebuild at 0.006.
    if (std::fabs(progress - valueOld) <= progressStep) return;
    valueOld = progress;
    GenerateMesh(true);
}

} // namespace topfloor
