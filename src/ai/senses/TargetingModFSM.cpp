#include "ai/senses/TargetingModFSM.h"

namespace topfloor {

void TargetingModFSM::Describe(Fields<TargetingModFSM>& fields) {
    fields.Add("TargetsRoleMask", &TargetingModFSM::TargetsRoleMask);
}

} // namespace topfloor
