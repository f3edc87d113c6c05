#pragma once

#include "ai/turret/IFSMState.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class TargetingModFSM;

/// A turret's aim: the head's barrels, which run along its local x, point straight at the target.
class TurrelAimTargetFSM : public Behaviour, public IFSMState {
public:
    static void Describe(Fields<TurrelAimTargetFSM>& fields);

    /// Binds the aim to the head that turns.
    void Setup(const Ref<Transform>& objectToAim) { aimingObjectTransform = objectToAim; }
    void UpdateState() override;

private:
    Ref<TargetingModFSM> targeting;
    Ref<Transform> aimingObjectTransform;
};

} // namespace topfloor
