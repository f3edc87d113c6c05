#pragma once

#include "engine/scene/Transform.h"

namespace topfloor {

/// Whether the agent stands within a circle on the floor. Once a test has found the agent inside, later tests go on
/// finding it until it has left the circle.
class PlayerInsideDetector {
public:
    static void Describe(Fields<PlayerInsideDetector>& fields);

    void Setup(const Ref<Transform>& detectorCircleTransform, float detectorCircleRadius);
    void ResetDetector() { detected = false; }
    bool IsPlayerInside();

    Ref<Transform> circleTransform;
    float circleRadius = 0;
    bool detected = false;
};

} // namespace topfloor
