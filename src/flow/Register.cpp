#include "flow/Register.h"

#include "flow/FloorPlan.h"

namespace topfloor {

void RegisterFlow(ClassRegistry& classes) {
    classes.Add<FloorPlan>();
}

} // namespace topfloor
