/*
 * Swings a transform's yaw around the angle that Setup recorded; until Setup has bound one,
 * UpdateState does nothing.
 */
#include "ai/turret/TurrelPatrolFSM.h"

#include "engine/core/Time.h"
#include "framework/Helper.h"

namespace topfloor {

void TurrelPatrolFSM::Describe(Fields<TurrelPatrolFSM>& fields) {
    fields.Add("rotationTime", &TurrelPatrolFSM::rotationTime);
    fields.Add("maxAngleRotation", &TurrelPatrolFSM::maxAngleRotation);
}

void TurrelPatrolFSM::Setup(const Ref<Transform>& turrelObject) {
    turrelObect = turrelObject;
    // A rate rather than a duration: 3 seconds gives about 0.333. Changing rotationTime later has
    // no effect until Setup runs again.
    period = 1 / rotationTime;
    ang0 = turrelObect->LocalEulerAngles().y;
}

void TurrelPatrolFSM::UpdateState() {
    if (!turrelObect) return;
    rotationTimer += Time::Delta();
    Vec3 angles = turrelObect->LocalEulerAngles();
    angles.y = ang0 + Helper::WaveSin(rotationTimer, 0, maxAngleRotation * 0.5f, period);
    turrelObect->SetLocalEulerAngles(angles);
}

} // namespace topfloor
