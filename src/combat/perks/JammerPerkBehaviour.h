#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Rides on the agent for the jammer: each frame it switches off the devices within reach and on again those left
/// behind. Only the devices present on its first frame are jammed.
class JammerPerkBehaviour : public Behaviour {
public:
    static void Describe(Fields<JammerPerkBehaviour>& fields);

    /// Sets the reach, given in metres.
    void SetupRadius(float radius) { squaredSwithOffRadius = radius * radius; }

    std::vector<Ref<Transform>> allJammerables;
    float squaredSwithOffRadius = 0;
    Ref<Transform> playerTransform;
    std::vector<Ref<Transform>> switchedOffDevices;

protected:
    void Start() override;
    void Update() override;
};

} // namespace topfloor
