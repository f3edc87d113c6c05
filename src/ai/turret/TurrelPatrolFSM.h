#pragma once

#include "ai/turret/IFSMState.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// A turret's sweep: the head swings to either side of the yaw it had when it was set up. The sweep's clock runs only
/// while the sweep is current, so a sweep taken up again goes on where it stopped.
class TurrelPatrolFSM : public Behaviour, public IFSMState {
public:
    static void Describe(Fields<TurrelPatrolFSM>& fields);

    /// Binds the sweep to the head and takes its yaw as the middle of the swing.
    void Setup(const Ref<Transform>& turrelObject);
    void UpdateState() override;

    /// Seconds from one side of the swing to the other.
    float rotationTime = 3;
    /// The whole width of the swing, in degrees.
    float maxAngleRotation = 90;
    float rotationTimer = 0;

private:
    Ref<Transform> turrelObect;
    float period = 0;
    float ang0 = 0;
};

} // namespace topfloor
