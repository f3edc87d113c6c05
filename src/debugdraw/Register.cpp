#include "debugdraw/Register.h"

namespace topfloor {

void RegisterDebugDraw(ClassRegistry&) {}

} // namespace topfloor
