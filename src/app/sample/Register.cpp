/*
 * Registers three behaviours in one variadic call, which RegisterGame makes after all its others.
 */
#include "app/sample/Register.h"

#include "app/sample/Patrol.h"
#include "app/sample/ReturnToPool.h"
#include "app/sample/SampleRoom.h"

namespace topfloor {

void RegisterSample(ClassRegistry& classes) {
    classes.Add<Patrol, ReturnToPool, SampleRoom>();
}

} // namespace topfloor
