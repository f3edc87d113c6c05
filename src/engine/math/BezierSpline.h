#pragma once

#include "engine/scene/Transform.h"

namespace topfloor {

/// A smooth line through the object's space, made of cubic Bézier segments: a point where each segment begins, two
/// handles, then the point where it ends and the next begins. Queries take t in 0..1 along its length, so that
/// even steps of t are even steps along the line.
class BezierSpline : public Component {
public:
    static void Describe(Fields<BezierSpline>& fields);

    /// Points are in the object's space; there are 3n + 1 of them for n segments.
    void SetPoints(std::vector<Vec3> newPoints);
    const std::vector<Vec3>& Points() const { return points; }

    /// The point at t, in the world.
    Vec3 GetPoint(float t) const;
    /// The direction of travel at t, in the world, of length 1.
    Vec3 GetTangent(float t) const;
    /// The length in the object's space.
    float Length() const;

private:
    static constexpr int samplesPerSegment = 16;

    void OnLoad() override { Measure(); }
    /// Measures again when the points have changed, or were copied without the measure.
    void Measure() const;
    /// The segment and its own parameter at t along the length.
    std::pair<int, float> Locate(float t) const;
    Vec3 LocalPoint(int segment, float u) const;
    Vec3 LocalDerivative(int segment, float u) const;

    std::vector<Vec3> points;
    /// The length from the start to each sample.
    mutable std::vector<float> lengths;
};

} // namespace topfloor
