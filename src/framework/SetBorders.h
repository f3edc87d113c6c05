#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace topfloor {

/// Fits up to four children to the edges of the main camera's view where it meets the ground, as borders: the first
/// along the bottom edge, then the right, the top and the left.
class SetBorders : public Behaviour {
public:
    static void Describe(Fields<SetBorders>& fields);

    /// Where a ray from `start` towards `end` first meets the ground; the origin when it meets nothing.
    Vec3 GetPosOnPlane(Vec3 start, Vec3 end) const;

private:
    void Awake() override;

    /// The layers that the corner rays may hit.
    LayerMask planeMask = LayerMask::All();
};

} // namespace topfloor
