#pragma once

#include "engine/math/Vector.h"

namespace topfloor {

/// A high arc from one point to another whose progress runs at a steady speed along the straight way, so that the
/// flight takes distance / speed seconds however high it rises. Its apex lies `heightMod` times the distance above
/// the middle of the straight way.
class BallisticPath {
public:
    BallisticPath(Vec3 start, Vec3 end, float heightMod);

    /// Advances by one frame at `speed` and answers the new position.
    Vec3 Tick(float speed);
    /// The same, on the caller's own progress.
    Vec3 Tick(float speed, float& currentT) const;
    /// The point at progress `t`, clamped to the path.
    Vec3 SamplePath(float t) const;
    bool Finished() const { return t >= 1; }

    float T() const { return t; }
    float Distance() const { return distance; }

private:
    float Advance(float speed, float from) const;

    float heightMod;
    Vec3 start;
    Vec3 end;
    float distance;
    float t = 0;
};

} // namespace topfloor
