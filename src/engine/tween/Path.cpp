/*
 * Measures a curve once as a running sum of straight pieces, then turns a share of the length back
 * into a place on the curve, so that equal shares cover nearly equal distances.
 */
#include "engine/tween/Path.h"

namespace topfloor {

Path::Path(std::vector<Vec3> through, int pieces) : points(std::move(through)), subdivisions(std::max(pieces, 1)) {
    const auto placeOf = [this](int piece) { return static_cast<float>(piece) / static_cast<float>(subdivisions); };
    for (int piece = 0; piece < (std::ssize(points) - 1) * subdivisions; ++piece) {
        distances.push_back(distances.back() + Distance(OnCurve(placeOf(piece)), OnCurve(placeOf(piece + 1))));
    }
}

Vec3 Path::At(float share) const {
    const float distance = Clamp01(share) * distances.back();
    const auto end = std::ranges::upper_bound(distances, distance);
    // The first entry beyond the distance ends the piece, so pieces of no length are passed over.
    // At the full length, or with a single point, there is none.
    if (end == distances.end()) return points.back();

    const float piece = static_cast<float>(end - distances.begin() - 1) + InverseLerp(*std::prev(end), *end, distance);
    return OnCurve(piece / static_cast<float>(subdivisions));
}

Vec3 Path::OnCurve(float place) const {
    const int first = FloorToInt(place);
    const float t = place - static_cast<float>(first);
    const auto point = [&](int offset) {
        // Past either end the outermost point is repeated.
        return points[Clamp(first + offset, 0, static_cast<int>(points.size()) - 1)];
    };

    const Vec3 chord = point(1) - point(0);
    const Vec3 bendOut = (point(1) - point(-1)) * 0.5f - chord;
    const Vec3 bendIn = (point(2) - point(0)) * 0.5f - chord;
    return point(0) + chord * t + (bendOut * (1 - t) - bendIn * t) * (t * (1 - t));
}

} // namespace topfloor
