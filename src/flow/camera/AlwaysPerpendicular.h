#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Keeps a world-space element, such as a bar over a head, turned as the gameplay camera's arm is, at an offset from
/// its parent that keeps its world direction however the parent turns.
class AlwaysPerpendicular : public Behaviour {
public:
    static void Describe(Fields<AlwaysPerpendicular>&) {}

private:
    void Start() override;
    void LateUpdate() override;

    Vec3 locPos{0};
};

} // namespace topfloor
