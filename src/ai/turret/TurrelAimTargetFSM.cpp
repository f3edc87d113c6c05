#include "ai/turret/TurrelAimTargetFSM.h"

#include "ai/senses/TargetingModFSM.h"

namespace topfloor {

void TurrelAimTargetFSM::Describe(Fields<TurrelAimTargetFSM>& fields) {
    fields.Add("targeting", &TurrelAimTargetFSM::targeting);
}

void TurrelAimTargetFSM::UpdateState() {
    if (!targeting || !aimingObjectTransform || !targeting->HasTarget()) return;
    const Vec3 d = targeting->GetTarget()->Position() - aimingObjectTransform->Position();
    if (Length(d) <= 0) return;
    // The look turns the head's forward to the target; a quarter turn back about its up brings its x axis there.
    aimingObjectTransform->SetRotation(LookRotation(d, axis::up) * AngleAxis(-90, axis::up));
}

} // namespace topfloor
