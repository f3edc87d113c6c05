/*
 * Evaluates a chain of cubic Bézier segments by distance travelled instead of by the raw curve
 * parameter. Measure walks the segments in short chords and stores the running length; Locate
 * searches that table to turn t into a segment and its own parameter; GetPoint and GetTangent
 * evaluate there and carry the result into the world. The table is mutable, so a const query fills
 * it when it is empty.
 */
#include "engine/math/BezierSpline.h"

#include <stdexcept>

namespace topfloor {

void BezierSpline::Describe(Fields<BezierSpline>& fields) {
    fields.Require("points", &BezierSpline::points);
}

void BezierSpline::SetPoints(std::vector<Vec3> newPoints) {
    points = std::move(newPoints);
    // Measuring at once makes a wrong number of points throw here rather than at a later query.
    Measure();
}

void BezierSpline::Measure() const {
    // The test for fewer than 4 must stay: with no points, size() - 1 wraps to a huge number that
    // does divide by 3. Seven points pass, as 6 / 3 = 2 segments.
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) {
        throw std::invalid_argument("a spline needs 3n + 1 points: each segment's start, two handles, then its end");
    }
    const int segments = static_cast<int>(points.size() - 1) / 3;
    // The leading 0 is the start of the line, so two segments give 1 + 2 * 16 = 33 entries.
    lengths.assign(1, 0.f);
    Vec3 last = points.front();
    for (int segment = 0; segment < segments; ++segment) {
        for (int sample = 1; sample <= samplesPerSegment; ++sample) {
            const Vec3 next = LocalPoint(segment, static_cast<float>(sample) / samplesPerSegment);
            lengths.push_back(lengths.back() + Distance(last, next));
            last = next;
        }
    }
}

float BezierSpline::Length() const {
    if (lengths.empty()) Measure();
    return lengths.back();
}

std::pair<int, float> BezierSpline::Locate(float t) const {
    if (lengths.empty()) Measure();
    const float wanted = Clamp01(t) * lengths.back();
    const auto above = std::upper_bound(lengths.begin(), lengths.end(), wanted);
    // At t = 1 the search runs off the end, and the clamp brings it back to the last span.
    const int sample = Clamp(static_cast<int>(above - lengths.begin()) - 1, 0, static_cast<int>(lengths.size()) - 2);
    const float span = lengths[sample + 1] - lengths[sample];
    // A span is zero where samples coincide, and must not be divided by.
    const float within = span > 0 ? (wanted - lengths[sample]) / span : 0;
    // Counted in segments: sample 20 and half a span give 20.5 / 16 = 1.28125, which is segment 1
    // at 0.28125.
    const float along = (static_cast<float>(sample) + within) / samplesPerSegment;
    const int segments = static_cast<int>(points.size() - 1) / 3;
    // At the far end `along` equals the number of segments; this keeps the last one, with a
    // parameter of 1.
    const int segment = std::min(static_cast<int>(along), segments - 1);
    return {segment, along - static_cast<float>(segment)};
}

Vec3 BezierSpline::LocalPoint(int segment, float u) const {
    // Neighbours share a point, so segments start 3 apart.
    const Vec3* p = &points[segment * 3];
    const float v = 1 - u;
    return v * v * v * p[0] + 3 * v * v * u * p[1] + 3 * v * u * u * p[2] + u * u * u * p[3];
}

Vec3 BezierSpline::LocalDerivative(int segment, float u) const {
    const Vec3* p = &points[segment * 3];
    const float v = 1 - u;
    return 3 * v * v * (p[1] - p[0]) + 6 * v * u * (p[2] - p[1]) + 3 * u * u * (p[3] - p[2]);
}

Vec3 BezierSpline::GetPoint(float t) const {
    const auto [segment, u] = Locate(t);
    return GetTransform().TransformPoint(LocalPoint(segment, u));
}

Vec3 BezierSpline::GetTangent(float t) const {
    const auto [segment, u] = Locate(t);
    Vec3 direction = LocalDerivative(segment, u);
    // A handle that sits on its point leaves no direction there; look a little way along instead.
    if (SquaredLength(direction) < tinyLength)
        direction = LocalPoint(segment, Clamp01(u + 0.01f)) - LocalPoint(segment, Clamp01(u - 0.01f));
    return Normalized(GetTransform().TransformDirection(direction));
}

} // namespace topfloor
