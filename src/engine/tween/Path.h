#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace topfloor {

/// A smooth Catmull-Rom curve through points, travelled at an even pace.
class Path {
public:
    /// Its length is measured in `subdivisions` straight pieces between each two points. It needs at least one point.
    Path(std::vector<Vec3> points, int subdivisions);

    /// The point that lies `share` of the way along, in 0..1.
    Vec3 At(float share) const;

private:
    /// `place` counts points: 1.5 is midway between the second and the third.
    Vec3 OnCurve(float place) const;

    std::vector<Vec3> points;
    int subdivisions;
    /// The distance from the start to the end of each piece, after a leading 0.
    std::vector<float> distances{0};
};

} // namespace topfloor
