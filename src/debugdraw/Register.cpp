/*
 * Adds DDraw to the class registry that the caller passes in.
 */
#include "debugdraw/Register.h"

#include "debugdraw/DDraw.h"

namespace topfloor {

void RegisterDebugDraw(ClassRegistry& classes) {
    classes.Add<DDraw>();
}

} // namespace topfloor
